/*
 * Drives the panel manager with dialogs and plain pages, and checks how requests queue, how keys
 * are routed and how dialogs are closed in bulk. Keys enter through the scene, and results are
 * read back from the fixture's shared trace and from the number of open panels per name. Reading
 * the trace empties it, so the tests clear the opening lines before the step they examine. Fades
 * advance when the test moves the manual clock.
 */
#include <gtest/gtest.h>

#include "core/panels/PanelFixture.h"

namespace zandle::core::panels::test {
namespace {

using Lines = std::vector<std::string>;

class DialogTest : public PanelFixture {
 protected:
  // No press is sent first: the dialogs' keyDown hook and the Escape handling both run from this
  // single call with false.
  void release(int keyCode) { scene_->handleKey(keyCode, false); }
  // Only the lines of one kind ("key", "manager.closeEsc", ...).
  Lines linesWith(const std::string& part) {
    Lines found;
    // take() empties the trace, so lines that do not match are lost as well; a second call sees
    // what was recorded since.
    for (const auto& line : take())
      if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
  }
};

TEST_F(DialogTest, QueuedRequestsOpenOneAtATimeAndDropWhenTheirPageCloses) {
  page<RecordingDialog>("d1");
  page<RecordingDialog>("d2");
  // No dialog open: the request opens at once, and still gives nothing.
  EXPECT_EQ(manager_->open("d1", {}, true, PanelLayers::OWN, true), nullptr);
  EXPECT_EQ(openCount("d1"), 1u);
  // A second request waits for the first dialog to leave.
  EXPECT_EQ(manager_->open("d2", {}, true, PanelLayers::OWN, true), nullptr);
  EXPECT_EQ(openCount("d2"), 0u);
  manager_->closeByName("d1");
  EXPECT_EQ(openCount("d2"), 1u);
  EXPECT_EQ(layer(PanelLayers::DIALOG), Lines{"d2"});

  // A waiting request whose page closes first is dropped.
  manager_->open("d1", {}, true, PanelLayers::OWN, true);
  manager_->open("d1");  // not queued: opens beside d2
  // Two requests for d1 stand by now, but one instance is open, so the queued one is still
  // waiting.
  EXPECT_EQ(openCount("d1"), 1u);
  manager_->closeByName("d1");
  // Closing d1 just before dropped the request waiting under the same name, so d2 leaving opens
  // nothing.
  manager_->closeByName("d2");
  EXPECT_EQ(openCount("d1"), 0u);
  EXPECT_EQ(openCount("d2"), 0u);
}

TEST_F(DialogTest, EscapeClosesOnlyTheNewestDialogUnlessItRefuses) {
  page<RecordingDialog>("older");
  page<RecordingDialog>("newer");
  page("plain");
  manager_->open("older");
  const auto newer = std::dynamic_pointer_cast<Dialog>(manager_->open("newer"));
  manager_->open("plain");  // passed over
  take();

  newer->setAllowExitEsc(false);
  release(27);
  // A dot occurs in hook and manager lines alike, so this also shows that older got no key and
  // that nothing closed.
  EXPECT_EQ(linesWith("."), (Lines{"newer.key 27"}));
  EXPECT_EQ(openCount("newer"), 1u);

  newer->setAllowExitEsc(true);
  release(27);
  // The closeEsc event has an empty panel name, so the listener finds no panels and its line ends
  // after the space.
  EXPECT_EQ(linesWith("manager."), (Lines{"manager.closeEsc ", "manager.close newer parent=0 disposed=0 listed=1"}));
  EXPECT_EQ(openCount("newer"), 0u);
  EXPECT_EQ(openCount("older"), 1u);
}

TEST_F(DialogTest, OtherKeysReachEveryDialogNewestFirst) {
  page<RecordingDialog>("older");
  page<RecordingDialog>("newer");
  page("plain");
  manager_->open("plain");
  release(65);
  EXPECT_TRUE(linesWith(".key").empty());
  manager_->open("older");
  manager_->open("newer");
  take();
  release(65);
  EXPECT_EQ(linesWith(".key"), (Lines{"newer.key 65", "older.key 65"}));
  EXPECT_EQ(openCount("older") + openCount("newer"), 2u);
}

TEST_F(DialogTest, CloseAllDialogReturnsAtOnceAndEachLeavesWhenItsFadeEnds) {
  page<RecordingDialog>("d1", {.fadeHide = true});
  page<RecordingDialog>("d2", {.fadeHide = true});
  page("plain");
  manager_->open("d1");
  manager_->open("plain");
  manager_->open("d2");
  manager_->closeAllDialog();
  EXPECT_EQ(openCount("d1") + openCount("d2"), 2u);
  // Both fades started in the same call and last 400 ms, so 450 ms ends them together.
  frame(450);
  EXPECT_EQ(openCount("d1") + openCount("d2"), 0u);
  EXPECT_EQ(openCount("plain"), 1u);
  EXPECT_EQ(trace_.disposals, 2);
}

}  // namespace
}  // namespace zandle::core::panels::test
