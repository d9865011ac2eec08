#pragma once

#include <memory>
#include <utility>
#include <optional>
#include <string>

#include "core/eventbus/Subscriptions.h"
#include "core/game/IGameObject.h"
#include "display/Tweener.h"
#include "game/IScreenFlow.h"
#include "game/gameplay/goal/IGoal.h"

namespace zandle::core {
class IApplicationContext;
}
namespace zandle::core::eventbus {
class ITovEventBus;
}
namespace zandle::core::fsm {
class IFSM;
class IFSMConfiguration;
class IState;
}  // namespace zandle::core::fsm
namespace zandle::core::panels {
class IPanelManager;
}
namespace zandle::core::storage {
class IStorageManager;
}
namespace zandle::game {
class IGameplayController;
}
namespace zandle::platform {
class Event;
}

namespace zandle::ui {

// The screen flow: one state machine, "FSM_GUIMANAGER", whose states open and close the screens. It
// moves only on screen events and a few gameplay events; the screens never move it themselves.
class GUIManager : public core::game::IGameObject,
                   public game::IScreenFlow,
                   public std::enable_shared_from_this<GUIManager> {
 public:
  static constexpr const char* FSM_NAME = "FSM_GUIMANAGER";
  static constexpr const char* FSM_TOPIC = "eventBus.topic.guiManager.fsm";
  // How long a whole-board clear waits for an achievement banner to go.
  static constexpr double DOUBLE_SCORE_DELAY = 3;

  // Builds the flow and starts it: when it returns the in-game screen and the intro screen are open.
  static std::shared_ptr<GUIManager> create(core::IApplicationContext* context,
                                            std::shared_ptr<game::IGameplayController> gameplay);
  // The maker that the configurator puts into the game parameters.
  static game::ScreenFlowFactory factory();
  ~GUIManager() override;

  // The game passes the app's pauses on to the gameplay only in the gameplay state.
  bool isInGameplayState() const override;

  const std::shared_ptr<core::fsm::IFSM>& fsm() const { return fsm_; }
  const std::shared_ptr<game::IGameplayController>& gameplay() const { return gameplay_; }
  const std::shared_ptr<core::fsm::IState>& currentState() const { return currentState_; }
  // Whether the level-end screen about to open is the same level's, shown again after the
  // achievements screen it opened; asking clears it.
  bool takeLevelEndReopened() { return std::exchange(levelEndReopened_, false); }

  // The goal the goals state hands to the goals screen.
  const std::shared_ptr<const game::IGoal>& currentGoal() const { return currentGoal_; }
  // Set from a level-end screen's opening until the level is over with (see the listeners).
  bool isLevelGameplayCompleted() const { return levelGameplayCompleted_; }
  // Whether a whole-board clear's double score is still to start.
  bool isDoubleScorePending() const { return doubleScoreArmed_ || doubleScoreCall_.has_value(); }

  // Moves `machine` to the state. A move the table refuses, or a state it lacks, is a soft fault
  // naming `cause`; nothing changes then. Every move of the flow goes through here.
  bool moveTo(core::fsm::IFSM& machine, const std::string& stateName, const std::string& cause);

  void updateLogic(double /*dT*/) override {}
  void render(double /*phase*/) override {}
  // Removes every listener and drops a pending double score.
  void destroy() override;

 private:
  GUIManager(core::IApplicationContext* context, std::shared_ptr<game::IGameplayController> gameplay);
  void start();
  void listen();
  bool goTo(const std::string& stateName, const std::string& cause);

  void onStateChanged(platform::Event& event);
  void onGuiEvent(platform::Event& event);
  void onSaveUnfinishedSession();
  void onLoadUnfinishedSession();
  void onGoalAchieved(const std::shared_ptr<const game::IGoal>& goal);
  void onLevelFinished();
  void onRestartGame();
  void onAllTilesCleared();
  void onLinesCounted();

  void pickGoal();
  void beginDoubleScore();
  void startDoubleScore();
  void cancelDoubleScore();
  void setDoubleScorePanelScore();
  bool isOpen(const std::string& page) const;

  core::IApplicationContext* ctx_;
  std::shared_ptr<game::IGameplayController> gameplay_;
  std::shared_ptr<core::panels::IPanelManager> pm_;
  std::shared_ptr<core::storage::IStorageManager> stm_;
  std::shared_ptr<core::eventbus::ITovEventBus> eventBus_;
  std::shared_ptr<core::fsm::IFSMConfiguration> configuration_;
  std::shared_ptr<core::fsm::IFSM> fsm_;
  std::shared_ptr<core::fsm::IState> currentState_;
  std::shared_ptr<const game::IGoal> currentGoal_;
  bool levelGameplayCompleted_ = false;
  bool levelEndReopened_ = false;
  // A whole-board clear waits for the board's next line count.
  bool doubleScoreArmed_ = false;
  std::optional<display::Tweener::CallId> doubleScoreCall_;
  core::eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::ui
