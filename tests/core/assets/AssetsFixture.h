/*
 * Sets up a runtime on a temporary assets folder and collects what the asset code reports: soft
 * faults, diagnostic lines and chosen events. Tests write files below the root, start loads,
 * advance the clock with turns and then compare the collected lists.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/common/ErrorLog.h"
#include "platform/Diagnostics.h"
#include "platform/Event.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

namespace zandle::test {

// A test runtime whose assets root is a fresh folder, with the soft faults and diagnostics it saw.
class AssetsFixture : public ::testing::Test {
 protected:
  AssetsFixture() {
    rt_.runtime().setAssetsRoot(root_.string());
    // The text is cut before the stack trace, so "file not founded\n    at x" is kept as "file not
    // founded". Without a trace, find returns npos and the message stays whole.
    core::ErrorLog::setCallback(
        [this](const std::string& message) { faults_.push_back(message.substr(0, message.find("\n    at "))); });
    platform::Diagnostics::setSink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  ~AssetsFixture() override {
    // Both hooks are set on the class and capture this fixture, so they must go before its members
    // do.
    core::ErrorLog::setCallback(nullptr);
    platform::Diagnostics::resetSink();
  }

  void write(const std::string& name, const std::string& text) {
    write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the bytes exact, and the temporary stream closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void turns(int count = 5) { rt_.turns(count, 16); }

  // Records the types of the events an object sends.
  void record(platform::EventDispatcher& source, std::initializer_list<const char*> types) {
    for (const char* type : types) {
      // Types go into one shared list in order of arrival, so events from several sources are not
      // told apart.
      auto listener = platform::makeListener([this](platform::Event& event) { events_.push_back(event.type()); });
      source.addEventListener(type, listener);
      keep_.push_back(listener);
    }
  }

  TestRuntime rt_;
  TempFolder folder_;
  // Must stay below folder_, since it is initialised from it.
  std::filesystem::path root_ = folder_.path();
  std::vector<std::string> faults_;
  std::vector<std::string> lines_;
  std::vector<std::string> events_;
  std::vector<platform::Listener> keep_;
};

}  // namespace zandle::test
