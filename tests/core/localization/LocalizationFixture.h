/*
 * Gives localization tests a manager that works on files in a test folder without starting any
 * modules. The fixture creates the file manager, resource manager and bus itself, and offers them
 * to the context through a ServiceMap, where the manager can look them up by name. Tests write
 * locale files, build a manager with manager() and then check the requested paths, the events on
 * the bus and the recorded lines.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ApplicationContext.h"
#include "core/IRealizationProvider.h"
#include "core/assets/AssetsFixture.h"
#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/ResourceManager.h"
#include "core/eventbus/EventBusProxy.h"
#include "core/localization/LocalizationManager.h"

namespace zandle::test {

// Services by name for a context that has no modules.
class ServiceMap : public core::IRealizationProvider {
 public:
  void init(core::IApplicationContext*) override {}
  std::shared_ptr<core::IService> getRealizationByName(const std::string& name) override {
    // Uses find and not the index operator, so asking for an unknown service returns null and
    // leaves no empty entry behind.
    const auto found = services_.find(name);
    return found == services_.end() ? nullptr : found->second;
  }
  void addRealizationByName(const std::string& name, std::shared_ptr<core::IService> service) override {
    // A second service under the same name replaces the first.
    services_[name] = std::move(service);
  }
  void clear() override { services_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<core::IService>> services_;
};

// The manager, recording the address of every file it makes.
class RecordingLocalizationManager : public core::localization::LocalizationManager {
 public:
  RecordingLocalizationManager(core::IApplicationContext* context, std::string baseUrl, std::string locale,
                               std::vector<std::string>& requested)
      : LocalizationManager(context, std::move(baseUrl), std::move(locale)), requested_(requested) {}

 protected:
  core::assets::IFilePtr createFile(const std::string& path) override {
    // Noted before the file is made, so the list holds the paths in the order of the requests,
    // repeats included.
    requested_.push_back(path);
    return LocalizationManager::createFile(path);
  }

 private:
  // Refers to a list owned by the caller, which must outlive the manager.
  std::vector<std::string>& requested_;
};

// The real file layer over a fresh assets folder, a bus, and what the manager sent and logged.
class LocalizationFixture : public AssetsFixture {
 protected:
  LocalizationFixture() {
    // The services are initialized and registered before the provider is set, so the context never
    // sees a half-filled map.
    fileManager_->initialize();
    resourceManager_->initialize();
    auto services = std::make_shared<ServiceMap>();
    services->addRealization<core::assets::IFileManager>(fileManager_);
    services->addRealization<core::assets::IResourceManager>(resourceManager_);
    services->addRealization<core::eventbus::ITovEventBus>(bus_);
    context_->setRealizationProvider(services);
    for (const char* type : {"error", "change"}) {
      auto listener = platform::makeListener([this](platform::Event& event) { busEvents_.push_back(event.type()); });
      bus_->addEventListener(type, listener, false, core::localization::LocalizationManager::MANAGER_TOPIC);
      // Holds on to the listener beyond this pass of the loop, where the local pointer ends.
      keep_.push_back(listener);
    }
  }

  static std::string localeFile(const std::string& body) {
    // The body goes in as it is, so special characters must already be escaped; a deliberately
    // broken body gives a malformed document.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Localization><Texts>" + body + "</Texts></Localization>";
  }
  void writeLocale(const std::string& locale, const std::string& document) {
    // For the locale "en" the file is assets/data/locale/en/localization.xml, which lies under the
    // "assets/" base that manager() passes.
    write("assets/data/locale/" + locale + "/localization.xml", document);
  }

  std::shared_ptr<RecordingLocalizationManager> manager(const std::string& locale) {
    // The manager gets a raw context pointer and a reference to requested_, so it must not be used
    // after the fixture is gone.
    auto made = std::make_shared<RecordingLocalizationManager>(context_.get(), "assets/", locale, requested_);
    record(*made, {platform::Event::COMPLETE, platform::Event::ERROR});
    return made;
  }

  long countLines(const std::string& line) const { return std::count(lines_.begin(), lines_.end(), line); }

  std::shared_ptr<core::assets::FileManager> fileManager_ = std::make_shared<core::assets::FileManager>();
  // Built from the file manager, so fileManager_ has to stay declared above it: members are
  // initialized in the order of declaration.
  std::shared_ptr<core::assets::ResourceManager> resourceManager_ =
      std::make_shared<core::assets::ResourceManager>(*fileManager_);
  std::shared_ptr<core::eventbus::EventBusProxy> bus_ =
      std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
  std::shared_ptr<core::ApplicationContext> context_ = std::make_shared<core::ApplicationContext>();
  std::vector<std::string> requested_;
  std::vector<std::string> busEvents_;
};

}  // namespace zandle::test
