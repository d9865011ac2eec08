/*
 * Gives the sound manager tests a real manager working on real files, with the loading and the
 * clock under the test's control. The constructor makes a temporary assets root, starts file and
 * resource managers on it and hands them to the manager through a minimal context. A test writes
 * its files, passes a sound list to initialize, then turns the loop so that loads can finish. What
 * the manager reports gathers in events_ and faults_, which the tests read back.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

#include "SoundFixture.h"
#include "core/IApplicationContext.h"
#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/ResourceManager.h"
#include "core/common/ErrorLog.h"
#include "core/sounds/SoundManager.h"
#include "core/sounds/SoundManagerEvent.h"

namespace zandle::test {

// A context that offers the file and resource managers and nothing else.
class FilesContext : public core::IApplicationContext {
 public:
  void initialize(core::ParametersPtr) override {}
  bool isInitialized() const override { return true; }
  void destroy() override {}
  std::shared_ptr<core::IModule> getModule(const std::string&) const override { return nullptr; }
  void addModule(std::shared_ptr<core::IModule>) override {}
  void reinitModule(std::shared_ptr<core::IModule>) override {}
  void setRealizationProvider(std::shared_ptr<core::IRealizationProvider>) override {}
  // Looks services up by qualified name. The fields start out null, so a lookup made before a
  // fixture fills them answers null, just as an unknown name does.
  std::shared_ptr<core::IService> getRealizationByName(const std::string& name) const override {
    if (name == core::assets::IFileManager::QUALIFIED_NAME) return files;
    if (name == core::assets::IResourceManager::QUALIFIED_NAME) return resources;
    if (name == core::sounds::ISoundManager::QUALIFIED_NAME) return sounds;
    return nullptr;
  }
  std::shared_ptr<core::IModule> getModuleForName(const std::string&) const override { return nullptr; }
  core::ParametersPtr getInitParameters() const override { return nullptr; }
  std::vector<std::shared_ptr<core::IModule>> getModulesInitializedWithErrors() const override { return {}; }

  std::shared_ptr<core::assets::FileManager> files;
  std::shared_ptr<core::assets::ResourceManager> resources;
  std::shared_ptr<core::sounds::ISoundManager> sounds;  // offered only when set
};

// 16-bit PCM WAV bytes of `frames` frames of a constant value.
inline std::vector<std::uint8_t> wavBytes(int channels, int rate, std::size_t frames, std::int16_t value = 8192) {
  std::vector<std::uint8_t> out;
  auto put16 = [&](std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
  };
  auto put32 = [&](std::uint32_t v) {
    put16(v & 0xffff);
    put16(v >> 16);
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  // Size of the sample data: 44100 stereo frames give 44100 * 2 * 2 = 176400 bytes.
  const auto data = static_cast<std::uint32_t>(frames * static_cast<std::size_t>(channels) * 2);
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data chunk's header make the 36.
  put32(36 + data);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);
  put16(static_cast<std::uint32_t>(channels));
  // The rate counts frames; the next two fields are derived from it, bytes per second and bytes
  // per frame, and have to agree with the 16 bits per sample written after them.
  put32(static_cast<std::uint32_t>(rate));
  put32(static_cast<std::uint32_t>(rate * channels * 2));
  put16(static_cast<std::uint32_t>(channels * 2));
  put16(16);
  tag("data");
  put32(data);
  for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels); ++i)
    put16(static_cast<std::uint16_t>(value));
  return out;
}

class ManagerFixture : public SoundFixture {
 public:
  ManagerFixture() {
    // The process id keeps test processes running side by side apart, the serial keeps fixtures
    // within one process apart.
    static std::atomic<int> serial{0};
    root_ = std::filesystem::temp_directory_path() /
            ("zandle-sounds-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(root_);
    rt_.runtime().setAssetsRoot(root_.string());
    // Cuts the stack trace off, so tests can compare whole messages. A message without a trace is
    // kept in full, since find then gives npos. The callback captures this and has to be cleared
    // before the fixture goes.
    core::ErrorLog::setCallback(
        [this](const std::string& message) { faults_.push_back(message.substr(0, message.find("\n    at "))); });
    context_->files = std::make_shared<core::assets::FileManager>();
    context_->files->initialize();
    context_->files->rootPath("");
    context_->resources = std::make_shared<core::assets::ResourceManager>(*context_->files);
    context_->resources->initialize();
    manager_ = core::sounds::SoundManager::create(context_.get(), services_);
    // Just these types are recorded, in the order they are sent; count() gives 0 for any other
    // type.
    for (const char* type :
         {core::sounds::SoundManagerEvent::LOADING_PROGRESS, core::sounds::SoundManagerEvent::INITIALIZED,
          core::sounds::SoundManagerEvent::SOUNDS_PACK_LOADED, core::sounds::SoundManagerEvent::OTHER_SOUND_LOADED,
          "sce.volchanged", "sce.mutechanged"}) {
      auto listener = platform::makeListener([this](platform::Event& event) { events_.push_back(event.type()); });
      manager_->addEventListener(type, listener);
      keep_.push_back(listener);
    }
  }
  // The manager is destroyed while the error callback and the recording vectors still exist. The
  // error_code overload is used because a failed removal must not throw out of a destructor.
  ~ManagerFixture() override {
    manager_->destroy();
    core::ErrorLog::setCallback(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed before write returns and a load
    // may start at once.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void initialize(const std::string& xml) {
    // Parsed into a member, so that nodes stay valid after the call; parsing again discards the
    // earlier nodes.
    document_.load_string(xml.c_str());
    manager_->initialize(document_);
  }
  int count(const std::string& type) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), type));
  }
  bool hasLine(const std::string& line) const { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); }

  std::filesystem::path root_;
  std::shared_ptr<FilesContext> context_ = std::make_shared<FilesContext>();
  std::shared_ptr<core::sounds::SoundManager> manager_;
  pugi::xml_document document_;
  std::vector<std::string> faults_;
  std::vector<std::string> events_;
  // Holds the listeners for the fixture's whole life, so recording does not depend on the manager
  // keeping them.
  std::vector<platform::Listener> keep_;
};

}  // namespace zandle::test
