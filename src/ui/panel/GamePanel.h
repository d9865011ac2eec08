#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/crypto/utils/EncryptedInt.h"
#include "display/Point.h"
#include "game/gameplay/powerup/ITilePowerupViewController.h"
#include "ui/panel/BasePanel.h"

namespace zandle::setting {
class GameSettings;
}
namespace zandle::core::storage {
class IStorageManager;
}
namespace zandle::core::ui::components::textfield {
class TovTextField;
}
namespace zandle::display {
class BlurFilter;
class Image;
class MovieClip;
class TouchEvent;
}  // namespace zandle::display
namespace zandle::game {
class BombTilePowerupView;
class IAchievement;
class IPowerup;
class LevelInfo;
class WordInfo;
}  // namespace zandle::game
namespace zandle::platform {
class Timer;
}
namespace zandle::ui::widget {
class PowerupProgressIndicator;
}

namespace zandle::ui::panel {

// The in-game screen: the heads-up display around the board, the level's countdown (whose end ends
// the level), the bomb button and its drag, the charge bar, the goal clip and sign, the achievement
// banner, and the screen's part of pauses, adverts, sound and the saved game. It has no overlay and
// sends no page view; it is opened once and never closed.
class GamePanel : public BasePanel, public game::ITilePowerupViewController {
 public:
  // Where the board root sits, in design units.
  static constexpr double BOARD_X = 17;
  static constexpr double BOARD_Y = 190;
  static constexpr double BOARD_ROOT_X = BOARD_X;
  static constexpr double BOARD_ROOT_Y = BOARD_Y;
  static constexpr double BOTTOM_PANEL_Y = 865;
  static constexpr double TEXT_WIDTH = 230;
  static constexpr double GOAL_COMPLETED_SIGN_INITIAL_Y = 121;
  static constexpr double GOAL_COMPLETED_SIGN_HEIGHT = 28;
  static constexpr std::size_t MAX_WORD_LENGTH = 10;
  static constexpr double COUNTDOWN_PERIOD_MS = 1000;

  explicit GamePanel(core::IApplicationContext* context);

  const std::shared_ptr<display::Sprite>& getBoardRoot() const { return boardRoot_; }
  const std::shared_ptr<const setting::GameSettings>& gameSettings() const { return gameSettings_; }
  void setGameSettings(std::shared_ptr<const setting::GameSettings> value);
  // Readies the screen for a new game.
  void reset();
  bool isTimeOver() const { return secondsLeft_.value() == 0; }
  virtual bool isAchievementPanelShown() const { return isAchievementPanelShown_; }
  bool hasNewAchievements() const { return hasNewAchievements_; }

  void onStartPowerupDrag(game::ITilePowerupView& button) override;
  void onEndPowerupDrag(game::ITilePowerupView& button) override;
  void onPowerupMove(int x, int y, game::ITilePowerupView& button) override;

  void dispose() override;

  // What the screen shows, for tests and tools.
  int levelNumber() const { return levelNumber_; }
  int linesToComplete() const { return linesToComplete_; }
  int completedLines() const { return completedLines_; }
  int score() const { return score_.value(); }
  int secondsLeft() const { return secondsLeft_.value(); }
  int secondsForLevel() const { return secondsForLevel_; }
  bool isCountdownRunning() const;
  bool isInAdvertPause() const { return advertPause_; }
  const std::shared_ptr<platform::Timer>& countdown() const { return countdown_; }
  struct Parts {
    std::shared_ptr<core::ui::components::textfield::TovTextField> levelTitle, goalValue, secondsWhite, secondsRed,
        wordGreen, wordRed, wordScore, score, bannerTitle, bannerDescription;
    std::shared_ptr<display::Sprite> goalPane, goalSign, banner, topPanel, bottomPanel, backgroundLayer, boardLayer,
        dragLayer, effectsLayer;
    std::shared_ptr<game::BombTilePowerupView> bombButton;
    std::shared_ptr<display::MovieClip> readyClip, highlightClip, goalClip;
    std::shared_ptr<display::Image> draggedBomb, bannerShadow;
    std::shared_ptr<widget::PowerupProgressIndicator> chargeBar;
    std::shared_ptr<display::Button> menuButton;
  };
  const Parts& parts() const { return parts_; }

 protected:
  void assetsLoaded() override;

 private:
  void registerListeners();
  void createBoardRoot();
  void createBottomPanel();
  void createTopPanel();
  void createEffects();
  std::shared_ptr<core::ui::components::textfield::TovTextField> addText(display::Sprite& parent, double x, double y,
                                                                         double height, const std::string& text,
                                                                         const std::string& font, double size);
  std::shared_ptr<display::Image> addPicture(display::Sprite& parent, const std::string& name, double x, double y);
  std::shared_ptr<display::MovieClip> makeClip(const std::string& prefix, double fps);
  std::string text(const std::string& key) const;
  int secondsFor(int level) const;

  // The countdown.
  void startCountdown();
  void stopCountdown();
  void resetCountdown(int seconds);
  void setSecondsLeft(int value, bool announce = true);
  void showSecondsColour(bool red);
  void onTick();
  void onCountdownComplete();

  // Gameplay.
  void resetState(bool forNewGame);
  void onStartNewLevel(const game::LevelInfo& info);
  void onWordScoreChanged(const game::WordInfo& info);
  void onGameScoreChanged(int score);
  void onLinesCleared(int total);
  void onGoalAchieved();
  void onGoalClipComplete();
  void onPowerupApplied(const std::shared_ptr<game::IPowerup>& powerup);
  void onChargingProgress(double value);
  void onChargingFinished();
  void onAchievement(const std::shared_ptr<game::IAchievement>& achievement);
  void playReadyAnimation();
  void onReadyClipComplete();
  void onHighlightClipComplete();
  void showGoalPane();
  void showLevelTitle();
  void showScore();
  void onTouch(display::TouchEvent& event);
  void playSound(const std::string& name);

  // Covering, adverts and sound.
  void cover();
  void uncover();
  void onAdvertPause();
  void onAdvertResume();
  void onActivate();
  void onDeactivate();
  bool readStoredMute();
  void applyStoredMute();
  void muteSoundMode(bool mute);

  // The unfinished game.
  void onSave();
  void onLoad();

  ServiceRef<core::storage::IStorageManager> storage_;
  std::shared_ptr<const setting::GameSettings> gameSettings_;
  std::shared_ptr<display::Sprite> boardRoot_;
  std::shared_ptr<platform::Timer> countdown_;
  std::shared_ptr<display::BlurFilter> blur_;
  Parts parts_;

  int levelNumber_ = 1;
  int linesToComplete_ = 1;
  int completedLines_ = 0;
  core::crypto::EncryptedInt score_;
  core::crypto::EncryptedInt secondsLeft_;
  int secondsForLevel_ = 1;
  bool allTilesCleared_ = false;
  bool hasNewAchievements_ = false;
  bool isAchievementPanelShown_ = false;
  bool advertPause_ = false;
  bool restartAfterAdvert_ = false;
  // From the intro's ".show" to its ".closed": a screen closed meanwhile leaves the game covered.
  bool introUp_ = false;
  // The goal clip stopped a running countdown and nothing else has stopped it since.
  bool goalClipHoldsCountdown_ = false;
  bool built_ = false;
  double textureScaleX_ = 1, textureScaleY_ = 1, reverseScaleX_ = 1, reverseScaleY_ = 1;
  display::Point dragPoint_;
};

}  // namespace zandle::ui::panel
