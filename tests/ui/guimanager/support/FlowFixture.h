#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/eventbus/Subscriptions.h"
#include "core/fsm/FSMEvent.h"
#include "core/fsm/IFSM.h"
#include "core/fsm/IState.h"
#include "core/panels/IPanelManager.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "platform/Diagnostics.h"
#include "setting/StorageConstants.h"
#include "ui/guimanager/BaseGUIManagerState.h"
#include "ui/guimanager/GUIManager.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/guimanager/support/FakeGameplay.h"
#include "ui/panel/GamePanel.h"
#include "ui/panel/GoalsPanel.h"
#include "ui/panel/LevelEndPanel.h"
#include "ui/panel/PanelNames.h"
#include "ui/support/EventLog.h"
#include "ui/support/ScreenFixture.h"

namespace zandle::ui::test {

// The in-game screen with an achievement banner the test raises.
class BannerGamePanel : public panel::GamePanel {
 public:
  using GamePanel::GamePanel;
  bool isAchievementPanelShown() const override { return bannerUp; }
  bool bannerUp = false;
};

// The flow on the screens' real ground, behind a fake gameplay controller over the real goal
// processor, with what each screen's buttons send. The event log and the state log hear everything
// first; the trace keeps the diagnostics lines.
class FlowFixture {
 public:
  using K = setting::StorageConstants;
  using P = panel::PanelNames;

  static constexpr const char* PAGES[] = {P::PANEL_GAME,
                                          P::PANEL_INTRO,
                                          P::PANEL_GOALS,
                                          P::PANEL_LEVELEND,
                                          P::PANEL_HELP,
                                          P::PANEL_STAT,
                                          P::PANEL_EXITCONFIRMATION,
                                          P::PANEL_AD_COVER,
                                          P::PANEL_DOUBLESCORE,
                                          P::PANEL_INGAME_MENU,
                                          P::PANEL_ACHIEVEMENTS,
                                          P::PANEL_LOADUNFINISHEDSESSION};

  explicit FlowFixture(bool make = true) {
    platform::Diagnostics::setSink([this](std::string_view line) { trace.emplace_back(line); });
    states_.on(
        core::fsm::FSMEvent::AFTER_STATE_CHANGE, stateLog_,
        [](std::vector<std::string>& log, platform::Event& e) {
          const auto& change = dynamic_cast<core::fsm::FSMEvent&>(e);
          log.push_back(change.toState ? shortName(change.toState->name()) : "?");
        },
        GUIManager::FSM_TOPIC);
    if (make) this->make();
  }
  ~FlowFixture() {
    if (flow) flow->destroy();
    if (gameplay) gameplay->destroy();
    platform::Diagnostics::resetSink();
  }

  // `banner`: the in-game screen can show an achievement banner (registered before the flow's own).
  void make(bool banner = false) {
    if (banner) ground.panels->registerPanel(P::PANEL_GAME, core::panels::PanelClass::of<BannerGamePanel>());
    flow = GUIManager::create(&ground.context, gameplay);
  }
  void raiseBanner() { first<BannerGamePanel>(P::PANEL_GAME)->bannerUp = true; }
  // The soft faults but the one of the banner screen's early registration.
  std::vector<std::string> faults() const {
    std::vector<std::string> found;
    for (const auto& fault : ground.faults)
      if (fault != "panel GameplayPage has already been registered") found.push_back(fault);
    return found;
  }

  static std::string shortName(const std::string& name) {
    const std::string prefix = BaseGUIManagerState::STATE_NAME_PREFIX;
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
  }
  std::string state() const {
    return flow && flow->currentState() ? shortName(flow->currentState()->name()) : std::string("none");
  }
  // The states entered since the last call.
  std::vector<std::string> entered() { return std::exchange(*stateLog_, {}); }
  // The open screens after every fade has ended, in registration order, a page as often as it is listed.
  std::vector<std::string> screens() {
    ground.wait(450);
    std::vector<std::string> found;
    for (const char* page : PAGES) {
      for (std::size_t i = 0; i < ground.openCount(page); ++i) found.emplace_back(page);
    }
    return found;
  }
  template <class T>
  std::shared_ptr<T> first(const std::string& page) const {
    const auto found = ground.panels->getPanel(page);
    return found && !found->empty() ? std::dynamic_pointer_cast<T>(found->front()) : nullptr;
  }

  // The newest listed screen of the page: the one the player can still press.
  template <class T>
  std::shared_ptr<T> newest(const std::string& page) const {
    const auto found = ground.panels->getPanel(page);
    return found && !found->empty() ? std::dynamic_pointer_cast<T>(found->back()) : nullptr;
  }

  void gui(const char* type, std::any data = {}) { sendGuiEvent(*ground.bus, type, std::move(data)); }
  template <class T>
  void send() {
    core::eventbus::send<T>(*ground.bus);
  }

  // What each screen's buttons send.
  void play() {
    const bool offered = ground.store->values.count(K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION) &&
                         ground.store->values[K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION] == true;
    gui(offered ? GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_SHOW : GuiEvent::GUI_GOALSPANEL_SHOW);
  }
  void begin() {
    gui(GuiEvent::GUI_GAMEPANEL_SHOW);
    send<game::GameplayStarted>();
    ground.panels->closeByName(P::PANEL_GOALS, true);
  }
  void resumeYes() {
    send<game::LoadUnfinishedSessionState>();
    gui(GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_CLOSED);
    ground.panels->closeByName(P::PANEL_LOADUNFINISHEDSESSION, true);
  }
  void resumeNo() {
    gui(GuiEvent::GUI_LOADUNFINISHEDSESSIONPANEL_CLOSED);
    ground.panels->closeByName(P::PANEL_LOADUNFINISHEDSESSION, true);
  }
  void levelEndContinue() {
    const auto levelEnd = newest<panel::LevelEndPanel>(P::PANEL_LEVELEND);
    const bool completed = levelEnd && levelEnd->gameResult() && levelEnd->gameResult()->isLevelCompleted();
    send<game::MidrollAdPause>();
    send<game::MidrollAdResume>();
    ground.panels->closeByName(P::PANEL_LEVELEND, true);
    gui(GuiEvent::GUI_LEVELENDPANEL_CLOSED, completed);
    if (completed) gui(GuiEvent::GUI_GOALSPANEL_SHOW);
  }
  void exitNo() {
    ground.panels->closeByName(P::PANEL_EXITCONFIRMATION, true);
    gui(GuiEvent::GUI_EXITCONFIRMATIONPANEL_CLOSED);
  }
  void exitYes() {
    ground.store->saveData(K::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION, false);
    send<game::RestartGame>();
  }
  void doubleScoreContinue() {
    ground.panels->closeByName(P::PANEL_DOUBLESCORE, true);
    gui(GuiEvent::GUI_DOUBLESCOREPANEL_CLOSED);
  }
  // The board's lines: the goal processor, registered first, compares them with the goal.
  void linesCleared(int total) { core::eventbus::send<game::EmptyColumnCreated>(*ground.bus, total); }
  // A whole-board clear: the event at once, its lines after the match animation.
  void wholeBoardCleared() {
    send<game::AllTilesCleared>();
    ground.wait(300);
    linesCleared(20);
  }
  // Plays from the intro to the level's end with its goal met (or not).
  void playLevel(bool meetGoal) {
    if (state() == "showGameStart") play();
    begin();
    if (meetGoal) linesCleared(10);
    gameplay->timeOver();
  }

  std::vector<std::string> traceWith(const std::string& part) const {
    std::vector<std::string> found;
    for (const auto& line : trace)
      if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
  }

  ScreenGround ground;
  EventLog events{ground.bus};
  std::shared_ptr<FakeGameplay> gameplay = FakeGameplay::create(ground.bus, ground.store);
  std::shared_ptr<GUIManager> flow;
  std::vector<std::string> trace;

 private:
  std::shared_ptr<std::vector<std::string>> stateLog_ = std::make_shared<std::vector<std::string>>();
  core::eventbus::Subscriptions states_{ground.bus};
};

}  // namespace zandle::ui::test
