/*
 * Checks the panel manager's whole life cycle: opening, placing, announcing, hiding, disposing and
 * forgetting, for both instant and fading panels. Most tests open pages through the manager,
 * advance the clock where a fade is involved, and compare the exact trace, because the order of
 * steps is the contract. Others look at instance lists, layer children and soft faults. Tests with
 * a fade choose their times around its 400 ms length, so a shorter or longer fade would change
 * their results. The panel state configuration is checked without the fixture.
 */
#include <gtest/gtest.h>

#include "core/panels/BasePanelFSMConfiguration.h"
#include "core/panels/PanelFixture.h"

namespace zandle::core::panels::test {
namespace {

using Lines = std::vector<std::string>;

// Diagnostics lines reach the trace with the "log: " prefix added by the fixture's sink, so they
// can be compared in sequence with hooks and events.
const std::string SHOW_FINISHED =
    "log: --- get panel event [PanelTransitionEvent type=\"event.panel.showTransitionFinished\"]";
const std::string HIDE_FINISHED =
    "log: --- get panel event [PanelTransitionEvent type=\"event.panel.hideTransitionFinished\"]";

class PanelManagerTest : public PanelFixture {};

TEST_F(PanelManagerTest, OpenRunsTheHooksInOrderThenPlacesAndAnnouncesThePanel) {
  page("a");
  const auto panel = manager_->open("a", std::string("payload"));
  ASSERT_NE(panel, nullptr);
  // The panel is listed and initialized before open() but has no parent yet. An instant show ends
  // inside the asset step, ahead of "built", and the open event comes last, when the panel is on
  // its layer.
  EXPECT_EQ(take(), (Lines{"a.open listed=1 initialized=1 parent=0 fsm=fsm.panel.a@state.panel.hided",
                           "a.updatePosition 682x1024", SHOW_FINISHED, "log: --Show scene a", "a.built",
                           "manager.open a parent=1 disposed=0 listed=1"}));
  EXPECT_EQ(layer(PanelLayers::PANEL), Lines{"a"});
  EXPECT_EQ(std::any_cast<std::string>(panel->data()), "payload");
  EXPECT_EQ(panel->panelWidth(), 682);
  EXPECT_EQ(panel->panelHeight(), 1024);
  EXPECT_TRUE(panel->isInitialized());
  // Nothing in the life cycle moves the panel's machine.
  EXPECT_EQ(panel->fsm()->getCurrentState()->name(), "state.panel.hided");
}

TEST_F(PanelManagerTest, AnInstantCloseLeavesTheLayerThenAnnouncesThenDisposesAndForgets) {
  page("a");
  const auto panel = manager_->open("a");
  take();
  manager_->closeByName("a");
  // At the close event the panel has left its layer (parent=0) but is still listed and not
  // disposed, so a listener can still look it up and read it. Disposal follows, and afterwards the
  // name gives no value.
  EXPECT_EQ(take(),
            (Lines{HIDE_FINISHED, "log: --Hide scene a", "manager.close a parent=0 disposed=0 listed=1", "a.dispose"}));
  EXPECT_FALSE(manager_->getPanel("a").has_value());
  EXPECT_TRUE(layer(PanelLayers::PANEL).empty());
  EXPECT_TRUE(panel->isDisposed());
  EXPECT_FALSE(panel->isInitialized());
  // A close of a panel that has gone, and of pages with nothing open, does nothing.
  manager_->close(panel);
  manager_->close(nullptr);
  manager_->closeByName("a");
  manager_->closeByName("nothing", true);
  EXPECT_TRUE(take().empty());
}

// The panel is disposed inside its own "close", inside the hide transition's finish, inside the
// tween's completion; the chain must unwind without touching what was released.
TEST_F(PanelManagerTest, AFadingPanelStaysListedAndPlacedUntilItsFadeEnds) {
  page("fade", {.fadeShow = true, .fadeHide = true});
  const auto panel = manager_->open("fade");
  // No show-finished line yet: opening returns and announces the panel while its fade is still
  // waiting for the clock.
  EXPECT_EQ(take(),
            (Lines{"fade.open listed=1 initialized=1 parent=0 fsm=fsm.panel.fade@state.panel.hided",
                   "fade.updatePosition 682x1024", "fade.built", "manager.open fade parent=1 disposed=0 listed=1"}));
  // Changed by hand so that the final alpha of 1 has to come from the tween and not from the value
  // the panel started with.
  panel->setAlpha(0);
  frame(400);
  EXPECT_EQ(take(), (Lines{SHOW_FINISHED, "log: --Show scene fade"}));
  EXPECT_DOUBLE_EQ(panel->alpha(), 1);

  manager_->closeByName("fade");
  // Half of the 400 ms hide: the panel is still on its layer and nothing has been announced.
  frame(200);
  EXPECT_EQ(openCount("fade"), 1u);
  EXPECT_EQ(layer(PanelLayers::PANEL), Lines{"fade"});
  EXPECT_TRUE(take().empty());
  frame(200);
  EXPECT_EQ(take(), (Lines{HIDE_FINISHED, "log: --Hide scene fade", "manager.close fade parent=0 disposed=0 listed=1",
                           "fade.dispose"}));
  EXPECT_EQ(openCount("fade"), 0u);
  EXPECT_TRUE(layer(PanelLayers::PANEL).empty());
  EXPECT_EQ(trace_.disposals, 1);
}

TEST_F(PanelManagerTest, APanelClosedBeforeItsShowFinishedStillLeaves) {
  page("fade", {.fadeShow = true, .fadeHide = true});
  const auto panel = manager_->open("fade");
  // A quarter of the show has run. The close does not wait for the rest, and the hide takes its
  // own full 400 ms.
  frame(100);
  manager_->closeByName("fade");
  frame(400);
  EXPECT_EQ(openCount("fade"), 0u);
  EXPECT_TRUE(panel->isDisposed());
}

TEST_F(PanelManagerTest, TwoInstancesAreFoundInOpeningOrderAndCloseByNameTakesTheOlder) {
  page("a");
  const auto first = manager_->open("a");
  const auto second = manager_->open("a");
  EXPECT_EQ(*manager_->getPanel("a"), (std::vector<PanelPtr>{first, second}));
  // Without the second argument one instance goes, the first in the list that getPanel returns.
  manager_->closeByName("a");
  EXPECT_TRUE(first->isDisposed());
  EXPECT_EQ(*manager_->getPanel("a"), (std::vector<PanelPtr>{second}));
}

TEST_F(PanelManagerTest, ReopenIfExistsFalseRestartsTheRunningHideAndPutsTheNewInstanceAbove) {
  page("fade", {.fadeHide = true});
  const auto old = manager_->open("fade");
  manager_->closeByName("fade");
  frame(300);
  // The third argument false closes the existing instance again, which restarts its hide at 300
  // ms. It now ends at 700 ms: the checks fall at 450 ms, when it is still there, and at 750 ms,
  // when it has gone.
  const auto fresh = manager_->open("fade", {}, false);
  EXPECT_EQ(*manager_->getPanel("fade"), (std::vector<PanelPtr>{old, fresh}));
  const auto container = manager_->layerContainer(PanelLayers::PANEL);
  EXPECT_EQ(container->getChildIndex(fresh.get()), 1);
  // 0.4 s after the first close the restarted fade has not ended.
  frame(150);
  EXPECT_FALSE(old->isDisposed());
  frame(300);
  EXPECT_TRUE(old->isDisposed());
  EXPECT_EQ(*manager_->getPanel("fade"), (std::vector<PanelPtr>{fresh}));
  EXPECT_EQ(trace_.disposals, 1);
}

TEST_F(PanelManagerTest, AskingAgainForACloseRestartsTheHideAndThePanelLeavesOnce) {
  page("fade", {.fadeHide = true});
  const auto panel = manager_->open("fade");
  manager_->closeByName("fade");
  frame(300);
  // The first hide would have ended at 400 ms. Restarted at 300 ms it ends at 700 ms, so the panel
  // is alive at 600 ms and disposed at 800 ms.
  manager_->close(panel);
  frame(300);
  EXPECT_FALSE(panel->isDisposed());
  frame(200);
  EXPECT_TRUE(panel->isDisposed());
  const auto lines = take();
  // The replaced hide must not report a finish of its own, or the close would be announced twice.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "manager.close fade parent=0 disposed=0 listed=1"), 1);
}

TEST_F(PanelManagerTest, CloseByNameOfAllInstancesClosesAdjacentInstantPanels) {
  page("a");
  page("b");
  // The opening order is a, a, b, a. Instant panels leave the list while the close is still
  // walking it, so the two neighbours would expose a walk that skips the entry after a removed
  // one.
  manager_->open("a");
  manager_->open("a");
  manager_->open("b");
  manager_->open("a");
  manager_->closeByName("a", true);
  EXPECT_EQ(openCount("a"), 0u);
  EXPECT_EQ(layer(PanelLayers::PANEL), Lines{"b"});
  EXPECT_EQ(trace_.disposals, 3);
}

// A panel that calls its own close leaves by the same steps as one closed through the manager.
TEST_F(PanelManagerTest, APanelThatClosesItselfIsRemovedAnnouncedAndDisposed) {
  for (const bool fade : {false, true}) {
    SCOPED_TRACE(fade ? "fading" : "instant");
    // The second pass registers "self" again, which adds a soft fault but still replaces the
    // script. The script has to be in place before open(), because the hide transition is made
    // during opening.
    page("self", {.fadeHide = fade});
    const auto panel = manager_->open("self");
    take();
    panel->close();
    // Covers the fading pass; in the instant pass the panel has already gone and the extra time
    // adds no lines.
    frame(500);
    EXPECT_EQ(take(), (Lines{HIDE_FINISHED, "log: --Hide scene self", "manager.close self parent=0 disposed=0 listed=1",
                             "self.dispose"}));
    EXPECT_EQ(openCount("self"), 0u);
    EXPECT_TRUE(layer(PanelLayers::PANEL).empty());
  }
}

TEST_F(PanelManagerTest, APanelWithoutAHideTransitionClosesInstantlyWithASoftFault) {
  page("bare", {.noHide = true});
  const auto panel = manager_->open("bare");
  // The fault appears at opening, before any close is asked for. The later close then goes ahead
  // without a transition.
  EXPECT_EQ(faults_, Lines{"panel bare made no hide transition"});
  manager_->closeByName("bare");
  EXPECT_TRUE(panel->isDisposed());
  EXPECT_EQ(openCount("bare"), 0u);
}

// Closes itself from the open hook, which runs before the manager has put the panel on a layer.
class ClosesInOpen : public RecordingPanel {
 public:
  using RecordingPanel::RecordingPanel;

 protected:
  void open() override {
    RecordingPanel::open();
    close();
  }
};

TEST_F(PanelManagerTest, APanelClosingInsideItsOwnOpeningIsNeverPlaced) {
  page<ClosesInOpen>("quick");
  const auto panel = manager_->open("quick");
  // The caller still gets the panel, already disposed, so a non-null result does not prove that it
  // is open.
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isDisposed());
  EXPECT_EQ(openCount("quick"), 0u);
  EXPECT_TRUE(layer(PanelLayers::PANEL).empty());
  const auto lines = take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "manager.open quick parent=1 disposed=0 listed=1"), 0);
}

TEST_F(PanelManagerTest, LayersOrderPanelsAndALayerGivenToOpenOverridesThePanelsOwn) {
  page("a");
  page<RecordingPopup>("popup");
  page<RecordingDialog>("dialog");
  manager_->open("a");
  manager_->open("dialog");
  manager_->open("popup");
  // The explicit layer applies to this instance alone; the first "a" stays on the panel layer.
  // Within the popup layer the later arrival lies on top.
  manager_->open("a", {}, true, PanelLayers::POPUP);
  EXPECT_EQ(layer(PanelLayers::PANEL), Lines{"a"});
  EXPECT_EQ(layer(PanelLayers::DIALOG), Lines{"dialog"});
  EXPECT_EQ(layer(PanelLayers::POPUP), (Lines{"popup", "a"}));
  const auto& root = scene_->root();
  ASSERT_EQ(root->numChildren(), 6u);
  // Layer n is the root's child n - 1, so higher layer numbers lie above lower ones.
  for (int number = PanelLayers::BACKGROUND; number <= PanelLayers::TOP; ++number)
    EXPECT_EQ(root->getChildAt(number - 1), manager_->layerContainer(number));
}

TEST_F(PanelManagerTest, FrontAndBackMovesTakeEveryInstanceInOpeningOrder) {
  page("a");
  page("b");
  const auto a1 = manager_->open("a");
  manager_->open("b");
  const auto a2 = manager_->open("a");
  const auto container = manager_->layerContainer(PanelLayers::PANEL);
  // Each instance goes to index 0 in opening order: a1, b, a2 stays as it is for a1, then a2 moves
  // below it, giving a2, a1, b. The instances end up reversed.
  manager_->bringPanelToBack("a");
  EXPECT_EQ(container->getChildIndex(a2.get()), 0);
  EXPECT_EQ(container->getChildIndex(a1.get()), 1);
  EXPECT_EQ(layer(PanelLayers::PANEL), (Lines{"a", "a", "b"}));
  // Here each goes to the end in turn: a2, b, a1 and then b, a1, a2, so opening order is restored.
  manager_->bringPanelToFront("a");
  EXPECT_EQ(container->getChildIndex(a1.get()), 1);
  EXPECT_EQ(container->getChildIndex(a2.get()), 2);
  EXPECT_EQ(layer(PanelLayers::PANEL), (Lines{"b", "a", "a"}));
}

TEST_F(PanelManagerTest, UpdateSizeReachesEveryOpenPanelAndThoseOpenedLater) {
  page("a");
  page("b");
  const auto a = manager_->open("a");
  manager_->open("b");
  take();
  // The manager also keeps the new size, which is why the "b" opened below is 100 wide and not
  // 682.
  manager_->updateSize(100, 200);
  EXPECT_EQ(take(), (Lines{"a.updatePosition 100x200", "b.updatePosition 100x200"}));
  EXPECT_EQ(a->panelWidth(), 100);
  EXPECT_EQ(a->panelHeight(), 200);
  EXPECT_EQ(manager_->open("b")->panelWidth(), 100);
}

TEST_F(PanelManagerTest, SoftFaultsLeaveTheManagerWorking) {
  page("a");
  page<RecordingPopup>("a");  // the first class stays
  EXPECT_EQ(manager_->open("missing"), nullptr);
  // Layer 7 lies past the last one; the panel still opens, on its own layer.
  const auto panel = manager_->open("a", {}, true, 7);
  EXPECT_EQ(faults_, (Lines{"panel a has already been registered", "panel not found",
                            "panel a asked for layer 7, which does not exist"}));
  EXPECT_EQ(dynamic_cast<PopupPanel*>(panel.get()), nullptr);
  EXPECT_EQ(layer(PanelLayers::PANEL), Lines{"a"});
  EXPECT_FALSE(manager_->getPanel("missing").has_value());
}

// Each transition starts where the previous one ended and the last returns to hided, so the
// comparison depends on list order as well as content.
TEST(BasePanelFSMConfiguration, ListsTheFiveStatesAndTheRingOfTransitionsStartingHided) {
  BasePanelFSMConfiguration configuration;
  Lines states, transitions;
  for (const auto& state : configuration.getStates()) states.push_back(state->name());
  for (const auto& t : configuration.getTransitions()) transitions.push_back(t->from()->name() + ">" + t->to()->name());
  EXPECT_EQ(states, (Lines{"state.panel.shown", "state.panel.hided", "state.panel.transitionToHide",
                           "state.panel.transitionToShow", "state.panel.loadingAssets"}));
  EXPECT_EQ(
      transitions,
      (Lines{"state.panel.hided>state.panel.loadingAssets", "state.panel.loadingAssets>state.panel.transitionToShow",
             "state.panel.transitionToShow>state.panel.shown", "state.panel.shown>state.panel.transitionToHide",
             "state.panel.transitionToHide>state.panel.hided"}));
  EXPECT_EQ(configuration.getInitialState()->name(), "state.panel.hided");
  EXPECT_NO_THROW(configuration.validate());
}

TEST_F(PanelManagerTest, TheModuleOffersTheManagerUnderItsInterfaceOnly) {
  PanelManagerModule module;
  EXPECT_EQ(module.getModuleInfo()->getVersion(), "1.0.2 stable");
  EXPECT_EQ(module.getInterfaces(), Lines{"zandle.core.panels.IPanelManager"});
  // A second module, separate from the one in the fixture's context, started with null parameters
  // to show that it needs none.
  module.initialize(&context_, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<PanelManager>(module.getRealization(IPanelManager::QUALIFIED_NAME)), nullptr);
  // Other interface names give null, even though the context it was started with holds the state
  // machine module.
  EXPECT_EQ(module.getRealization("zandle.core.fsm.IFSMFactory"), nullptr);
}

}  // namespace
}  // namespace zandle::core::panels::test
