#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ApplicationContext.h"
#include "core/IRealizationProvider.h"
#include "core/app/IScreenResolutionResolver.h"
#include "core/app/preloader/ApplicationPreloadManager.h"
#include "core/app/preloader/BaseApplicationPreloaderAction.h"
#include "core/assets/AssetsModule.h"
#include "display/Scene.h"
#include "platform/ProgressEvent.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

namespace zandle::core::app::preloader::test {

// The stage, texture set and scale as the configurator would work them out.
class FakeResolver : public IScreenResolutionResolver {
 public:
  // Both axes share one scale, and the reverse scale is its inverse, so a scale of 0.5 reports 2.
  // The scale must not be zero.
  FakeResolver(std::shared_ptr<platform::NativeStage> stage, int textureSet, double scale)
      : stage_(std::move(stage)), set_(textureSet), scale_(scale) {}
  void setStage(std::shared_ptr<platform::NativeStage> stage) override { stage_ = std::move(stage); }
  std::shared_ptr<platform::NativeStage> getStage() const override { return stage_; }
  int getAssetsSubFolderIndexForTextures() const override { return set_; }
  double getTextureScaleX() const override { return scale_; }
  double getTextureScaleY() const override { return scale_; }
  double getTextureReverseScaleX() const override { return 1 / scale_; }
  double getTextureReverseScaleY() const override { return 1 / scale_; }
  double getHorizontalMarginSize() const override { return 0; }
  double getVerticalMarginSize() const override { return 0; }
  // The base size stays 682 by 1024 whatever the stage measures, so a test on another stage size
  // changes the stage, set and scale but not this.
  int getBaseGameViewWidth() const override { return 682; }
  int getBaseGameViewHeight() const override { return 1024; }

 private:
  std::shared_ptr<platform::NativeStage> stage_;
  int set_;
  double scale_;
};

// Keeps services by name in a plain map. An unknown name gives null, and adding a name again
// replaces the earlier service.
class MapProvider : public IRealizationProvider {
 public:
  void init(IApplicationContext*) override {}
  std::shared_ptr<IService> getRealizationByName(const std::string& name) override {
    const auto found = services_.find(name);
    return found == services_.end() ? nullptr : found->second;
  }
  void addRealizationByName(const std::string& name, std::shared_ptr<IService> service) override {
    services_[name] = std::move(service);
  }
  void clear() override { services_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<IService>> services_;
};

// A step that reports as told: at once inside `execute`, or when the test says so.
class ScriptedAction : public BaseApplicationPreloaderAction {
 public:
  enum class Outcome { CompleteAtOnce, FailAtOnce, Wait };
  // The journal is held by reference, so it must outlive the action; several actions can share one
  // to show their common order.
  ScriptedAction(std::string id, double weight, Outcome outcome, std::vector<std::string>& journal)
      : BaseApplicationPreloaderAction(std::move(id), weight), outcome_(outcome), journal_(journal) {}
  void execute(IApplicationContext* context) override {
    // The entry is written before any outcome is reported, so the journal keeps the right order
    // even when the report leads straight on to another step.
    journal_.push_back("execute " + _id);
    EXPECT_NE(context, nullptr);
    if (outcome_ == Outcome::CompleteAtOnce) handleExecutionCompleted();
    if (outcome_ == Outcome::FailAtOnce) handleExecutionFailed();
  }
  // Finishes a step made with Wait, which reports nothing from execute.
  void complete() { handleExecutionCompleted(); }

 private:
  Outcome outcome_;
  std::vector<std::string>& journal_;
};

// A headless runtime on a manual clock with a started scene, an assets root of the test's own with
// the real assets module, and the resolver in the context's service map.
class PreloaderFixture : public ::testing::Test {
 protected:
  // The provider must hold the resolver before the context is initialized, and the assets root is
  // set before the assets module comes up. No manager is made here, so view tests can use the
  // fixture without one.
  explicit PreloaderFixture(int width = 682, int height = 1024, int textureSet = 1, double scale = 1)
      : rt_(width, height) {
    scene_ = display::Scene::create(rt_.runtime());
    rt_.turn();
    scene_->start();
    rt_.runtime().setAssetsRoot(root_.str());
    resolver_ = std::make_shared<FakeResolver>(rt_.stage(), textureSet, scale);
    auto provider = std::make_shared<MapProvider>();
    provider->addRealization<IScreenResolutionResolver>(resolver_);
    context_->setRealizationProvider(provider);
    context_->addModule(std::make_shared<assets::AssetsModule>());
    context_->initialize(std::make_shared<ParameterDictionary>());
  }
  ~PreloaderFixture() override {
    // The manager was given a bare pointer to the context, so it is destroyed first. It stays null
    // in tests that never call makeManager.
    if (manager_) manager_->destroy();
    context_->destroy();
  }

  // The path is relative to the temporary assets root, and parent folders are made as needed.
  void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root_.path() / path).parent_path());
    zandle::test::TempFolder::write(root_.path() / path, text);
  }
  // A list of "file" entries.
  static std::string fileList(const std::vector<std::string>& paths) {
    // Paths are pasted in unescaped, so they must not contain quotes, ampersands or angle
    // brackets. An empty list gives an assets element with no entries.
    std::string xml = "<assets>";
    for (const auto& path : paths) xml += "<asset type=\"file\" path=\"" + path + "\"/>";
    return xml + "</assets>";
  }
  // The shipped shape: the sound list in stage 1, `count` text files in stage 2.
  void writeShippedShape(int count = 10) {
    write("assets/config/assets.xml", fileList({"assets/config/sounds.xml"}));
    write("assets/config/sounds.xml", "<sounds/>");
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
      // With a count of 2 this makes file0.txt holding "text 0" and file1.txt holding "text 1".
      // The list is written after the loop, once the paths are known.
      paths.push_back("assets/config/file" + std::to_string(i) + ".txt");
      write(paths.back(), "text " + std::to_string(i));
    }
    write("assetsPlatformSpecific/config/assets.xml", fileList(paths));
  }

  // Makes the manager and listens to its reports.
  void makeManager(PreloaderActions actions) {
    // Listening begins before the caller can start the manager, so even a report sent at once on
    // starting is recorded.
    manager_ = ApplicationPreloadManager::create(context_.get(), std::move(actions));
    listen(*manager_);
  }
  void listen(ApplicationPreloadManager& manager) {
    onProgress_ = platform::makeTypedListener<platform::ProgressEvent>([this](platform::ProgressEvent& event) {
      // The total is expected to be 1, so the loaded value is itself the fraction done: 0.5 means
      // half way.
      progress_.push_back(event.bytesLoaded());
      EXPECT_EQ(event.bytesTotal(), 1);
    });
    onComplete_ = platform::makeListener([this](platform::Event&) { ++completes_; });
    manager.addEventListener(platform::Event::PROGRESS, onProgress_);
    manager.addEventListener(platform::Event::COMPLETE, onComplete_);
  }
  // Turns of 16 ms until "complete" or `max` turns.
  void runToComplete(int max = 200) {
    // The default limit is 200 * 16 = 3200 ms of clock time. Reaching it raises no failure, so the
    // caller has to check completes_ afterwards. If a completion was already counted, no turn is
    // made.
    for (int i = 0; i < max && completes_ == 0; ++i) rt_.turn(16);
  }
  template <class T>
  std::shared_ptr<T> service() const {
    return context_->getRealization<T>();
  }

  // Members are built in this order and destroyed in reverse, so the log capture is in place
  // before the runtime exists and outlasts it.
  zandle::test::LogCapture log_;
  zandle::test::TestRuntime rt_;
  std::shared_ptr<display::Scene> scene_;
  zandle::test::TempFolder root_;
  std::shared_ptr<FakeResolver> resolver_;
  std::shared_ptr<ApplicationContext> context_ = std::make_shared<ApplicationContext>();
  std::shared_ptr<ApplicationPreloadManager> manager_;
  std::vector<double> progress_;
  int completes_ = 0;
  std::vector<std::string> journal_;

 private:
  // Held for the life of the fixture, as the callbacks write to its progress_ and completes_.
  platform::Listener onProgress_, onComplete_;
};

}  // namespace zandle::core::app::preloader::test
