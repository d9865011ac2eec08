/*
 * Runs the preloading step that initialises the sound manager and checks its event, its log lines
 * and the sounds that result. The sound list has to be in the file manager before the step runs,
 * which preload takes care of. The step reports completion even when the list is missing or
 * malformed, so the tests tell the cases apart by the line logged between start and completion.
 */
#include <gtest/gtest.h>

#include "../sounds/ManagerFixture.h"
#include "core/app/preloader/ApplicationPreloaderActionEvent.h"
#include "core/app/preloader/SoundManagerInitializationAction.h"
#include "core/assets/fileManager/IFile.h"

namespace zandle::core::app::preloader {
namespace {

// Compared with whole log lines, prefix included, so any change to the logged text must be made
// here too.
constexpr const char* STARTED = "4: Log :  --- Preloader action execution. Sound Manager initialization started";
constexpr const char* COMPLETED = "4: Log :  --- Preloader action execution. Sound Manager initialization completed";

class SoundStepTest : public test::ManagerFixture {
 public:
  // The step gets its sound manager from the context, so the fixture's own manager is placed there
  // for the tests to inspect.
  SoundStepTest() { context_->sounds = manager_; }
  // Loads the sound list into the file manager, as the shared asset list does.
  void preload(const std::string& text) {
    write("assets/config/sounds.xml", std::vector<std::uint8_t>(text.begin(), text.end()));
    auto file = context_->files->createFileFromFileInfo(context_->files->createFileInfo("assets/config/sounds.xml"));
    file->load();
    // Loading ends in a later turn, so the runtime has to run before the file can count as loaded.
    run(30);
    ASSERT_TRUE(file->isLoaded());
  }
  // Runs the step; gives the events it reported.
  std::vector<std::string> execute() {
    auto action = std::make_shared<SoundManagerInitializationAction>();
    std::vector<std::string> reported;
    auto listener = platform::makeListener([&](platform::Event& event) { reported.push_back(event.type()); });
    action->addEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED, listener);
    action->addEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED, listener);
    // Cleared just before execution so that positions count from the step's own first line.
    lines_.clear();
    action->execute(context_.get());
    // Stops at the first report, or after twenty rounds if none comes; the returned list is then
    // empty and the comparison fails.
    for (int i = 0; i < 20 && reported.empty(); ++i) run(10);
    return reported;
  }
  std::ptrdiff_t at(const std::string& line) const {
    const auto found = std::find(lines_.begin(), lines_.end(), line);
    // A missing line gives -1, so the checks for a position of zero or more fail on it.
    return found == lines_.end() ? -1 : found - lines_.begin();
  }
};

TEST_F(SoundStepTest, InitialisesTheManagerWithTheListAndCompletesOnItsEvent) {
  write("s/a.wav", test::wavBytes(1, 44100, 441));
  preload(R"(<sounds><sound id="a" path="s/a.wav" preload="1"/></sounds>)");
  const auto reported = execute();
  EXPECT_EQ(reported, (std::vector<std::string>{ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED}));
  EXPECT_EQ(at(STARTED), 0);
  EXPECT_GT(at(COMPLETED), 0);
  EXPECT_EQ(count(sounds::SoundManagerEvent::INITIALIZED), 1);
  EXPECT_TRUE(manager_->getSound("a"));
}

TEST_F(SoundStepTest, AListThatIsMissingOrNotXmlIsNamedAndTheStepStillCompletes) {
  // The missing list has to come first, because once preloaded the file would stay in the file
  // manager for the next pass.
  for (const bool present : {false, true}) {
    if (present) preload("<sounds><sound id=\"a\" path=\"s/a.wav\" ");
    const auto reported = execute();
    EXPECT_EQ(reported, (std::vector<std::string>{ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED}));
    ASSERT_GE(at(STARTED), 0);
    ASSERT_GT(at(COMPLETED), at(STARTED));
    // A distance of two leaves room for exactly one line between start and completion, and that
    // line must name the list.
    ASSERT_EQ(at(COMPLETED) - at(STARTED), 2);
    EXPECT_NE(lines_[static_cast<std::size_t>(at(STARTED) + 1)].find("assets/config/sounds.xml"), std::string::npos);
    EXPECT_EQ(manager_->getNumSounds(), 0);
  }
}

}  // namespace
}  // namespace zandle::core::app::preloader
