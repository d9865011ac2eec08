#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AndroidApplicationStarter.h"
#include "core/app/Application.h"
#include "core/sounds/ISoundManager.h"
#include "platform/Diagnostics.h"
#include "support/TestRuntime.h"

using namespace zandle;

namespace {

std::ptrdiff_t indexOf(const std::vector<std::string>& lines, const std::string& line) {
  const auto found = std::find(lines.begin(), lines.end(), line);
  return found == lines.end() ? -1 : found - lines.begin();
}

}  // namespace

// The real start-up on the clocked device: the sound step writes its two lines, never fails, and the
// game starts after it, silent when there is no usable sound list.
TEST(SoundStep, InitialisesTheSoundManagerAndNeverFailsTheStart) {
  std::vector<std::string> trace;
  platform::Diagnostics::setSink([&](std::string_view line) { trace.emplace_back(line); });
  {
    test::TestRuntime rt;
    rt.runtime().setAssetsRoot(ZANDLE_TEST_ASSETS_DIR);  // preloading needs the packaged files
    rt.runtime().open();
    auto starter = std::make_shared<app::AndroidApplicationStarter>();
    rt.stage()->addChild(starter);
    for (int i = 0; i < 600 && !starter->application()->game(); ++i) rt.turn(16);

    const auto started =
        indexOf(trace, "4: Log :  --- Preloader action execution. Sound Manager initialization started");
    const auto completed =
        indexOf(trace, "4: Log :  --- Preloader action execution. Sound Manager initialization completed");
    const auto game = indexOf(trace, "4: Log :  --- Game is starting now ---");
    ASSERT_GE(started, 0);
    EXPECT_GT(completed, started);
    EXPECT_GT(game, completed);
    EXPECT_EQ(indexOf(trace, "4: Log :  -- preloader action failedaction.soundManagerInitialization"), -1);
    // Either the list was there or a line names the file that was not.
    const bool named = std::any_of(trace.begin() + started, trace.begin() + completed, [](const std::string& line) {
      return line.find("assets/config/sounds.xml") != std::string::npos;
    });
    const auto sounds = core::app::Application::context()->getRealization<core::sounds::ISoundManager>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(named || sounds->getNumSounds() == 12);
    EXPECT_TRUE(std::any_of(trace.begin(), trace.end(),
                            [](const std::string& line) { return line.rfind("Audio: clocked device", 0) == 0; }));

    rt.runtime().requestQuit(0);
    rt.turn(16);
    starter->shutdown();
  }
  platform::Diagnostics::resetSink();
}
