/*
 * Runs the in-game screen around the board: word, score, goal and time panes, the bomb button with
 * its drag, the achievement banner and the level countdown. Once the assets are in, it subscribes
 * to gameplay and popup events and builds its layers. Those events then drive it, and it answers
 * on the same bus with time warnings, time over and bomb drags. The seconds left are kept apart
 * from the timer, so both must be set together. Popups, adverts and the goal clip stop the
 * countdown under different rules for restarting it. An unfinished game's state goes through
 * storage.
 */
#include "ui/panel/GamePanel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/app/IScreenResolutionResolver.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/ErrorLog.h"
#include "core/common/Logger.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "core/game/BaseTouchableGameObjectView.h"
#include "core/localization/ILocalizationManager.h"
#include "core/sounds/ISoundManager.h"
#include "core/storage/IStorageManager.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "display/BlurFilter.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/MovieClip.h"
#include "display/Scene.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "display/TouchEvent.h"
#include "game/StoredValue.h"
#include "game/gameplay/achievment/IAchievement.h"
#include "game/gameplay/controller/SoundMute.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/powerup/BombTilePowerupView.h"
#include "game/gameplay/powerup/IBombTilePowerup.h"
#include "platform/Bitmap.h"
#include "platform/NativeStage.h"
#include "platform/Timer.h"
#include "setting/GameConstants.h"
#include "setting/GameSettings.h"
#include "setting/SoundConstants.h"
#include "setting/StorageConstants.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/widget/PowerupProgressIndicator.h"
#include "util/StringUtility.h"
#include "xelor/IAnalyticManager.h"

namespace zandle::ui::panel {

namespace {
using core::eventbus::send;
using setting::StorageConstants;
using TextField = core::ui::components::textfield::TovTextField;

constexpr const char* FONT_BLUE = "Main-big-blue";
constexpr const char* FONT_WHITE = "Main-big-white";
constexpr const char* FONT_NUMERALS = "Main-big-white-numerals";
constexpr const char* FONT_RED_2 = "Main-big-red-2";
constexpr const char* FONT_RED = "Main-big-red";
constexpr const char* FONT_GREEN = "Main-big-green";
constexpr const char* FONT_SMALL_BLUE = "Main-small-blue";
constexpr const char* GOAL_COMPLETED_TEXT = "game_goal_completed";
// The banner's row sits this far above the shadow's bottom, in design units.
constexpr double BANNER_ROW_BOTTOM_OFFSET = 30;

// One pixel of four zero bytes. A missing picture or clip still gets a valid texture this way, so
// the layout code can go on without null checks.
display::TexturePtr blankTexture() {
  return display::Texture::fromBitmapData(platform::Bitmap{1, 1, std::vector<std::uint8_t>(4, 0)});
}

// Null when no scene is current. Callers then skip the animation or, as onGoalClipComplete does,
// set its end state directly.
display::Tweener* tweener() {
  auto* scene = display::Scene::currentOrNull();
  return scene ? &scene->tweener() : nullptr;
}

display::AnimationClock* animationClock() {
  auto* scene = display::Scene::currentOrNull();
  return scene ? &scene->animationClock() : nullptr;
}

// A value that is not a number gives the fallback, while NaN gives 0. NaN has to be caught here:
// both "< 0" and "> 1" are false for it, so the range test in onLoad would not log it and
// std::clamp would hand it on unchanged.
double storedNumber(const nlohmann::json& value, double fallback) {
  if (!value.is_number()) return fallback;
  const double number = value.get<double>();
  return std::isnan(number) ? 0 : number;
}

// A stored count brought into its range; a value outside it is a soft fault.
int clampStored(const std::string& key, int value, int low, int high) {
  // low must not exceed high, or std::clamp has undefined behaviour. With a range of 1 to 10, a
  // stored 14 becomes 10 and leaves one log entry, while a stored 7 passes silently.
  const int kept = std::clamp(value, low, high);
  if (kept != value) core::ErrorLog::add("stored " + key + " out of range: " + std::to_string(value));
  return kept;
}
}  // namespace

// The timer begins with a single repeat as a valid start; the real count comes with
// setGameSettings, a reset, a level start or a loaded game. Without a resolution resolver the four
// scale fields keep their initial values.
GamePanel::GamePanel(core::IApplicationContext* context)
    : BasePanel(context, false),
      countdown_(platform::Timer::create(COUNTDOWN_PERIOD_MS, 1)),
      blur_(std::make_shared<display::BlurFilter>(2, 2, 0.1)) {
  if (_screenResolutionResolver) {
    textureScaleX_ = _screenResolutionResolver->getTextureScaleX();
    textureScaleY_ = _screenResolutionResolver->getTextureScaleY();
    reverseScaleX_ = _screenResolutionResolver->getTextureReverseScaleX();
    reverseScaleY_ = _screenResolutionResolver->getTextureReverseScaleY();
  }
  // The manager is locked again at each use. If it is gone, saving and loading do nothing and the
  // sound counts as not muted.
  if (context) storage_ = context->getRealization<core::storage::IStorageManager>();
}

bool GamePanel::isCountdownRunning() const { return countdown_->running(); }

void GamePanel::assetsLoaded() {
  BasePanel::assetsLoaded();
  // A second call must not get past this point, or the listeners would be registered twice and the
  // parts built again over the first ones.
  if (isDisposed() || built_) return;
  built_ = true;
  // The listeners come first: the screen must hear every event after the flow that opened it.
  registerListeners();
  // The order of these calls matters: createBoardRoot makes the layers, the two panels add
  // themselves to the background layer, the top panel also puts its bomb picture into the drag
  // layer, and createEffects fills the effects layer.
  createBoardRoot();
  createBottomPanel();
  createTopPanel();
  createEffects();
  applyStoredMute();
}

// Binds the handlers through a weak pointer, so that a subscription does not keep the panel alive.
// Several handlers use parts_ without a null check, though it is filled later in the same
// assetsLoaded call; nothing in between may send these events.
void GamePanel::registerListeners() {
  using namespace game;
  auto& s = _subscriptions;
  const auto self = std::weak_ptr<GamePanel>(this->self<GamePanel>());
  // resetState hides the charge bar but leaves its value, so a restart empties it here.
  s.listen<RestartGame>(self, [](GamePanel& p) { p.parts_.chargeBar->setValue(0); });
  s.listen<StartNextLevel>(self, &GamePanel::onStartNewLevel);
  s.listen<GameplayStarted>(self, &GamePanel::startCountdown);
  s.listen<GameplayPaused>(self, &GamePanel::stopCountdown);
  s.listen<GameplayResumed>(self, &GamePanel::startCountdown);
  s.listen<WordScoreChanged>(self, &GamePanel::onWordScoreChanged);
  s.listen<GameScoreChanged>(self, &GamePanel::onGameScoreChanged);
  s.listen<GoalAchieved>(self, [](GamePanel& p, const std::shared_ptr<const IGoal>&) { p.onGoalAchieved(); });
  s.listen<PowerupApplied>(self, &GamePanel::onPowerupApplied);
  // Powerup kinds are compared by interface type, so other kinds leave the bomb button alone. An
  // addition raises the count by one, whereas a removal clears it to 0 whatever it was.
  s.listen<PowerupAddedToInventory>(self, [](GamePanel& p, const PowerupKind& kind) {
    if (kind == PowerupKind(typeid(IBombTilePowerup))) p.parts_.bombButton->setCount(p.parts_.bombButton->count() + 1);
  });
  s.listen<PowerupRemovedFromInventory>(self, [](GamePanel& p, const PowerupKind& kind) {
    if (kind == PowerupKind(typeid(IBombTilePowerup))) p.parts_.bombButton->setCount(0);
  });
  s.listen<PowerupChargingStarted>(self, [](GamePanel&, const PowerupKind&) {});
  s.listen<PowerupChargingProgress>(self, &GamePanel::onChargingProgress);
  s.listen<PowerupChargingFinished>(self, [](GamePanel& p, const PowerupKind&) { p.onChargingFinished(); });
  s.listen<EmptyColumnCreated>(self, &GamePanel::onLinesCleared);
  s.listen<EmptyRowCreated>(self, &GamePanel::onLinesCleared);
  s.listen<MidrollAdPause>(self, &GamePanel::onAdvertPause);
  s.listen<MidrollAdResume>(self, &GamePanel::onAdvertResume);
  s.listen<AllTilesCleared>(self, [](GamePanel& p) { p.allTilesCleared_ = true; });
  s.listen<AchievementCompleted>(self, &GamePanel::onAchievement);
  s.listen<LoadUnfinishedSessionState>(self, &GamePanel::onLoad);
  s.listen<SaveUnfinishedSessionState>(self, &GamePanel::onSave);
  s.on("event.app.activateApp", self, &GamePanel::onActivate);
  s.on("event.app.deactivateApp", self, &GamePanel::onDeactivate);

  const std::string gui = GuiEvent::TOPIC;
  const auto coverAndStop = [](GamePanel& p) {
    p.cover();
    p.stopCountdown();
  };
  const auto uncoverAndStart = [](GamePanel& p) {
    p.uncover();
    p.startCountdown();
  };
  const auto coverOnly = [](GamePanel& p) { p.cover(); };
  const auto uncoverOnly = [](GamePanel& p) { p.uncover(); };
  // Used for popups whose closing leaves the blur and the stopped time in place. A later event
  // lifts them, such as the closing of the in-game menu or of the intro.
  const auto nothing = [](GamePanel&) {};
  s.onScene(GuiEvent::GUI_INGAMEMENUPANEL_SHOW, self, coverAndStop, gui);
  s.onScene(GuiEvent::GUI_INGAMEMENUPANEL_CLOSED, self, uncoverAndStart, gui);
  s.onScene(GuiEvent::GUI_ACHIEVEMENTSPANEL_SHOW, self, coverAndStop, gui);
  s.onScene(GuiEvent::GUI_ACHIEVEMENTSPANEL_CLOSED, self, nothing, gui);
  s.onScene(GuiEvent::GUI_STATPANEL_SHOW, self, coverAndStop, gui);
  s.onScene(GuiEvent::GUI_STATPANEL_CLOSED, self, nothing, gui);
  s.onScene(GuiEvent::GUI_HELPPANEL_SHOW, self, coverAndStop, gui);
  s.onScene(GuiEvent::GUI_HELPPANEL_CLOSED, self, nothing, gui);
  s.onScene(
      GuiEvent::GUI_INTROPANEL_SHOW, self,
      [](GamePanel& p) {
        p.introUp_ = true;
        p.cover();
        p.stopCountdown();
      },
      gui);
  s.onScene(
      GuiEvent::GUI_INTROPANEL_CLOSED, self,
      [](GamePanel& p) {
        p.introUp_ = false;
        p.uncover();
        p.startCountdown();
        // During an advert pause the sound has to stay muted; onAdvertResume applies the stored
        // setting when that pause ends.
        if (!p.advertPause_) p.applyStoredMute();
      },
      gui);
  // The goals and level end popups blur the screen but leave the countdown as it is, unlike the
  // popups registered above.
  s.onScene(GuiEvent::GUI_GOALSPANEL_SHOW, self, coverOnly, gui);
  s.onScene(GuiEvent::GUI_GOALSPANEL_CLOSED, self, uncoverOnly, gui);
  s.onScene(GuiEvent::GUI_LEVELENDPANEL_SHOW, self, coverOnly, gui);
  // A missed level's Continue restarts the game inside this event: the intro is up before it arrives here.
  s.onScene(
      GuiEvent::GUI_LEVELENDPANEL_CLOSED, self,
      [](GamePanel& p) {
        if (!p.introUp_) p.uncover();
      },
      gui);
  // Closing this popup lifts neither the blur nor the stop of the countdown; the events that
  // follow it have to do so.
  s.onScene(GuiEvent::GUI_DOUBLESCOREPANEL_SHOW, self, coverAndStop, gui);
  s.onScene(GuiEvent::GUI_DOUBLESCOREPANEL_CLOSED, self, nothing, gui);

  s.listenTo(countdown_, platform::Timer::TIMER, self, &GamePanel::onTick);
  s.listenTo(countdown_, platform::Timer::TIMER_COMPLETE, self, &GamePanel::onCountdownComplete);
  // The panel listens to touches on itself. An event under this name that is not a TouchEvent
  // fails the cast and is ignored.
  s.listenTo(this->self<GamePanel>(), display::TouchEvent::TOUCH, self, [](GamePanel& p, platform::Event& event) {
    if (auto* touch = dynamic_cast<display::TouchEvent*>(&event)) p.onTouch(*touch);
  });
}

// ---- building -------------------------------------------------------------------------------------

std::string GamePanel::text(const std::string& key) const {
  // Without a manager, or without an entry for the key, the key itself is shown, so a gap stays
  // visible on the screen instead of leaving an empty field.
  if (!_localizationManager) return key;
  return _localizationManager->getString(key).value_or(key);
}

// Takes position, height and font size in design units and converts them with mri, so callers must
// not convert them first. The width is TEXT_WIDTH for all fields made here, and the text is
// centred in it, so x names the left edge of the box and not of the letters.
std::shared_ptr<TextField> GamePanel::addText(display::Sprite& parent, double x, double y, double height,
                                              const std::string& content, const std::string& font, double size) {
  auto field = std::make_shared<TextField>(mri(TEXT_WIDTH), mri(height), content, font, mri(size));
  field->setHAlign("center");
  field->setVAlign("center");
  field->setTouchable(false);
  field->setX(mri(x));
  field->setY(mri(y));
  parent.addChild(field);
  return field;
}

std::shared_ptr<display::Image> GamePanel::addPicture(display::Sprite& parent, const std::string& name, double x,
                                                      double y) {
  // The result is an image even when the texture is missing: the fault is logged and the blank
  // pixel takes the picture's place. Callers that read width() or height() for their layout then
  // work with that tiny size.
  display::TexturePtr texture = _textureManager ? _textureManager->getTextureInAtlas(name) : nullptr;
  if (!texture) {
    core::ErrorLog::add("in-game screen: no picture " + name);
    texture = blankTexture();
  }
  auto image = std::make_shared<display::Image>(texture);
  image->setX(mri(x));
  image->setY(mri(y));
  parent.addChild(image);
  return image;
}

// Makes a clip at rest: stopped, hidden and not yet in a parent. The caller places and adds it; to
// play it, the clip must also be put on the scene's animation clock, and taken off again at the
// end.
std::shared_ptr<display::MovieClip> GamePanel::makeClip(const std::string& prefix, double fps) {
  core::assets::TextureList scratch;
  const auto frames = _textureManager ? _textureManager->getTextures(prefix, scratch) : nullptr;
  std::vector<display::TexturePtr> list;
  if (frames && !frames->empty()) {
    list = *frames;
  } else {
    core::ErrorLog::add("in-game screen: no frames " + prefix);
    list.push_back(blankTexture());
  }
  auto clip = std::make_shared<display::MovieClip>(list, fps);
  // The clip has to run through once and stop, because the COMPLETE handlers hide it and start the
  // next step.
  clip->setLoop(false);
  clip->stop();
  clip->setVisible(false);
  clip->setTouchable(false);
  return clip;
}

// Layers are stacked in the order they are added: background, board, drag, effects. A dragged bomb
// therefore passes over the tiles, and the goal clip and banner appear over both. The two upper
// layers take no touches, as they would otherwise lie between the finger and the board.
void GamePanel::createBoardRoot() {
  parts_.backgroundLayer = std::make_shared<display::Sprite>();
  parts_.boardLayer = std::make_shared<display::Sprite>();
  parts_.dragLayer = std::make_shared<display::Sprite>();
  parts_.effectsLayer = std::make_shared<display::Sprite>();
  parts_.dragLayer->setTouchable(false);
  parts_.effectsLayer->setTouchable(false);
  addChild(parts_.backgroundLayer);
  addChild(parts_.boardLayer);
  addChild(parts_.dragLayer);
  addChild(parts_.effectsLayer);
  // The origin of the board's own coordinates. onPowerupMove converts the finger into this space
  // before it announces a drag point, so moving this sprite moves that reference with it.
  boardRoot_ = std::make_shared<display::Sprite>();
  boardRoot_->setX(mri(BOARD_X));
  boardRoot_->setY(mri(BOARD_Y));
  parts_.boardLayer->addChild(boardRoot_);
}

void GamePanel::createBottomPanel() {
  auto panel = std::make_shared<display::Sprite>();
  panel->setY(mri(BOTTOM_PANEL_Y));
  parts_.backgroundLayer->addChild(panel);
  parts_.bottomPanel = panel;

  // Word pane: the word being formed and its score.
  addPicture(*panel, "scorePanel", 18, 3);
  // Red and green fields lie at the same place and get the same text. onWordScoreChanged shows one
  // of them according to whether the word is valid; until then the red one is up.
  parts_.wordRed = addText(*panel, 31, 20, 60, "", FONT_RED, 45);
  parts_.wordGreen = addText(*panel, 31, 20, 60, "", FONT_GREEN, 45);
  parts_.wordGreen->setVisible(false);
  parts_.wordScore = addText(*panel, 31, 86, 46, "0", FONT_WHITE, 35);

  // The panel owns the button, and the button holds this callback, so a strong pointer here would
  // keep both alive for good. The panel does not blur itself directly: it hears its own event
  // through the GUI listeners and is covered there.
  parts_.menuButton = createButton("buttonInGameMenu", [weak = std::weak_ptr<GamePanel>(self<GamePanel>())] {
    const auto panel = weak.lock();
    if (const auto bus = panel ? panel->_eventBus.lock() : nullptr)
      sendGuiEvent(*bus, GuiEvent::GUI_INGAMEMENUPANEL_SHOW);
  });
  parts_.menuButton->setX(mri(286));
  parts_.menuButton->setY(mri(15));
  panel->addChild(parts_.menuButton);

  // Score pane.
  addPicture(*panel, "scorePanel", 408, 3);
  addText(*panel, 421, 18, 46, text(setting::TextConstants::GAME_GAME_SCORE_TITLE), FONT_WHITE, 35);
  parts_.score = addText(*panel, 421, 66, 60, "0", FONT_WHITE, 45);
}

void GamePanel::createTopPanel() {
  auto panel = std::make_shared<display::Sprite>();
  parts_.backgroundLayer->addChild(panel);
  parts_.topPanel = panel;

  // The sign lies beneath the goal pane, which hides it at rest.
  parts_.goalSign = std::make_shared<display::Sprite>();
  {
    auto picture = addPicture(*parts_.goalSign, "goalCompletedSign", 0, 0);
    // The picture's size is already in screen units, so it goes in without mri; the font size is a
    // design value and needs it.
    auto label = std::make_shared<TextField>(picture->width(), picture->height(), text(GOAL_COMPLETED_TEXT),
                                             FONT_SMALL_BLUE, mri(18));
    label->setHAlign("center");
    label->setVAlign("center");
    label->setTouchable(false);
    parts_.goalSign->addChild(label);
  }
  // The sign waits at its initial height behind the pane and is lowered by onGoalClipComplete, or
  // put straight into its lowered place by onLoad.
  parts_.goalSign->setX(mri(38));
  parts_.goalSign->setY(mri(GOAL_COMPLETED_SIGN_INITIAL_Y));
  parts_.goalSign->setVisible(false);
  parts_.goalSign->setTouchable(false);
  panel->addChild(parts_.goalSign);

  parts_.goalPane = std::make_shared<display::Sprite>();
  parts_.goalPane->setX(mri(18));
  addPicture(*parts_.goalPane, "goalsPaneBg", 0, 0);
  addText(*parts_.goalPane, 7, 40, 38, text(setting::TextConstants::GAME_GOAL_PANE_TITLE), FONT_WHITE, 30);
  parts_.goalValue = addText(*parts_.goalPane, 7, 84, 38, "", FONT_WHITE, 30);
  panel->addChild(parts_.goalPane);

  // The bar shares the goal pane's x and is added after it, so it lies above the pane. It stays
  // hidden until the goal clip has ended or a loaded game shows it.
  parts_.chargeBar =
      widget::PowerupProgressIndicator::create(_textureManager, _localizationManager, _screenResolutionResolver);
  parts_.chargeBar->setX(mri(18));
  parts_.chargeBar->setVisible(false);
  panel->addChild(parts_.chargeBar);

  parts_.levelTitle = addText(*panel, 25, 4, 34, "", FONT_BLUE, 26);

  parts_.bombButton =
      core::game::BaseTouchableGameObjectView::create<game::BombTilePowerupView>(_textureManager, texturesSetIndex());
  parts_.bombButton->setX(mri(303));
  parts_.bombButton->setY(mri(8));
  parts_.bombButton->setCount(0);
  // The button reports its drags to onStartPowerupDrag, onPowerupMove and onEndPowerupDrag. The
  // pointer is weak because the panel holds the button, and a strong one would close an ownership
  // cycle.
  parts_.bombButton->setController(std::weak_ptr<game::ITilePowerupViewController>(self<GamePanel>()));
  panel->addChild(parts_.bombButton);

  parts_.readyClip = makeClip("bombButtonReadyAnimation", 24);
  // The button's position is already converted, so mri applies to the offset alone. In design
  // units the clip comes to x 303 - 22 = 281 and y 8 - 19 = -11.
  parts_.readyClip->setX(parts_.bombButton->x() - mri(22));
  parts_.readyClip->setY(parts_.bombButton->y() - mri(19));
  panel->addChild(parts_.readyClip);
  parts_.highlightClip = makeClip("bombButtonBlickAnimation", 24);
  parts_.highlightClip->setX(parts_.bombButton->x());
  parts_.highlightClip->setY(parts_.bombButton->y() - mri(1));
  panel->addChild(parts_.highlightClip);
  const auto self = std::weak_ptr<GamePanel>(this->self<GamePanel>());
  // The two clips form a chain: the end of the ready clip starts the highlight clip, and the end
  // of that one hides it.
  _subscriptions.listenTo(parts_.readyClip, platform::Event::COMPLETE, self, &GamePanel::onReadyClipComplete);
  _subscriptions.listenTo(parts_.highlightClip, platform::Event::COMPLETE, self, &GamePanel::onHighlightClipComplete);

  // Timer pane.
  addPicture(*panel, "timerPanel", 408, 0);
  addText(*panel, 421, 10, 36, text(setting::TextConstants::GAME_GAME_TIMER_TITLE), FONT_BLUE, 28);
  // As with the word, white and red digits share one place and one text, and showSecondsColour
  // switches between them.
  parts_.secondsWhite = addText(*panel, 421, 50, 80, "0", FONT_NUMERALS, 60);
  parts_.secondsRed = addText(*panel, 421, 50, 80, "0", FONT_RED_2, 60);
  parts_.secondsRed->setVisible(false);

  // The travelling picture belongs to the drag layer, not to this panel, so it can be drawn over
  // the board. It is a separate image from the button, which is hidden while the drag lasts.
  parts_.draggedBomb = addPicture(*parts_.dragLayer, "BombPowerup", 0, 0);
  parts_.draggedBomb->setVisible(false);
  parts_.draggedBomb->setTouchable(false);

  // Both methods return early while their fields do not exist, so values set before the build
  // become visible here.
  showGoalPane();
  showLevelTitle();
}

void GamePanel::createEffects() {
  // The achievement banner lies beneath the goal clip.
  parts_.banner = std::make_shared<display::Sprite>();
  parts_.banner->setTouchable(false);
  parts_.banner->setAlpha(0);
  parts_.bannerShadow = addPicture(*parts_.banner, "newAchievmentShadow", 0, 0);
  // The stage width is in device pixels; the reverse scale brings it into this screen's units.
  // Without a stage the constant design width is used.
  double stageWidth = setting::GameConstants::SCREEN_WIDTH();
  const auto stage = _screenResolutionResolver ? _screenResolutionResolver->getStage() : nullptr;
  if (stage) stageWidth = stage->stageWidth() * reverseScaleX_;
  // The shadow is a fifth wider than the stage, so it runs past both edges. For a stage 800 wide
  // it is 960, which leaves 80 on either side once it is centred.
  const double shadowWidth = 1.2 * stageWidth;
  // width() includes the present scale, so dividing by scaleX gives the bare picture width. A
  // picture 120 wide then needs a scale of 960 / 120 = 8 to reach 960. The test keeps a zero width
  // out of the division.
  if (parts_.bannerShadow->width() > 0) {
    parts_.bannerShadow->setScaleX(shadowWidth / (parts_.bannerShadow->width() / parts_.bannerShadow->scaleX()));
  }
  auto row = std::make_shared<display::Sprite>();
  auto rowBackground = addPicture(*row, "achievementRowBg", 0, 0);
  addPicture(*row, "achievementCompletedIcon", 10, 10);
  addPicture(*row, "achievementCompletedSign", 514, 6);
  parts_.bannerTitle = std::make_shared<TextField>(mri(440), mri(32), "", FONT_SMALL_BLUE, mri(24));
  parts_.bannerTitle->setX(mri(100));
  parts_.bannerTitle->setY(mri(10));
  parts_.bannerDescription = std::make_shared<TextField>(mri(440), mri(48), "", FONT_SMALL_BLUE, mri(18));
  parts_.bannerDescription->setX(mri(100));
  parts_.bannerDescription->setY(mri(46));
  row->addChild(parts_.bannerTitle);
  row->addChild(parts_.bannerDescription);
  // Centres the row within the shadow rather than the stage; as the shadow is itself centred on
  // the stage, the row ends up in the middle of the screen.
  row->setX((shadowWidth - rowBackground->width()) / 2);
  row->setY(parts_.bannerShadow->height() - mri(BANNER_ROW_BOTTOM_OFFSET) - rowBackground->height());
  parts_.banner->addChild(row);

  double baseHeight = setting::GameConstants::SCREEN_HEIGHT();
  double horizontalMargin = 0, verticalMargin = 0;
  if (_screenResolutionResolver) {
    baseHeight = _screenResolutionResolver->getBaseGameViewHeight();
    horizontalMargin = _screenResolutionResolver->getHorizontalMarginSize();
    verticalMargin = _screenResolutionResolver->getVerticalMarginSize();
  }
  // Along the bottom of the visible screen, centred across the device, in this screen's units.
  parts_.banner->setX(-horizontalMargin - (shadowWidth - stageWidth) / 2);
  // The vertical margin extends the view below the base height, so it is added before the shadow's
  // own height is taken off. With a base of 960, a margin of 20 and a shadow 150 high, the top is
  // at 830 and the bottom at 980.
  parts_.banner->setY(baseHeight + verticalMargin - parts_.bannerShadow->height());
  parts_.effectsLayer->addChild(parts_.banner);

  // Added after the banner, so the clip is drawn above it. Its end carries on the goal sequence in
  // onGoalClipComplete.
  parts_.goalClip = makeClip("goalCompleteAnimation", 24);
  parts_.goalClip->setX(mri(200));
  parts_.goalClip->setY(mri(40));
  parts_.effectsLayer->addChild(parts_.goalClip);
  _subscriptions.listenTo(parts_.goalClip, platform::Event::COMPLETE, std::weak_ptr<GamePanel>(self<GamePanel>()),
                          &GamePanel::onGoalClipComplete);
}

// ---- countdown ------------------------------------------------------------------------------------

int GamePanel::secondsFor(int level) const {
  // The result is at least 1 in both branches, so callers may hand it to the timer as a repeat
  // count without checking it.
  if (!gameSettings_) {
    core::ErrorLog::add("in-game screen: no game settings for the level's time");
    return 1;
  }
  // The timer counts for ever at a limit of 0, so a level lasts at least a second.
  return std::max(1, gameSettings_->secondsForLevel(level));
}

// The settings must be stored before secondsFor reads them. Timer and seconds left both restart at
// the full time of the present level, so any time already used is given back. The timer is not
// started here.
void GamePanel::setGameSettings(std::shared_ptr<const setting::GameSettings> value) {
  gameSettings_ = std::move(value);
  secondsForLevel_ = secondsFor(levelNumber_);
  resetCountdown(secondsForLevel_);
  setSecondsLeft(secondsForLevel_);
}

void GamePanel::startCountdown() {
  // A finished countdown stays finished until the next level or game.
  if (secondsLeft_.value() <= 0) return;
  countdown_->start();
}

// Any stop also drops the goal clip's claim on the countdown. If a popup stops the time while the
// clip plays, the end of the clip must not set it going again behind that popup.
void GamePanel::stopCountdown() {
  goalClipHoldsCountdown_ = false;
  countdown_->stop();
}

// Sets the number of ticks but not the seconds shown. The caller has to pass the same number to
// setSecondsLeft, or time over would be announced before or after the display reaches 0.
void GamePanel::resetCountdown(int seconds) {
  countdown_->reset();
  countdown_->setRepeatCount(std::max(1, seconds));
}

void GamePanel::showSecondsColour(bool red) {
  // The settings may arrive, or a reset may run, before the fields are built; there is no colour
  // to switch then.
  if (!parts_.secondsRed) return;
  parts_.secondsRed->setVisible(red);
  parts_.secondsWhite->setVisible(!red);
}

// Stores and shows the seconds and, with announce set, sends the warnings. Counting down from 31,
// the step to 30 gives one warning, 29 to 16 are silent, and each value from 15 to 0 warns again.
// The value is kept even while the fields do not exist yet.
void GamePanel::setSecondsLeft(int value, bool announce) {
  secondsLeft_.setValue(value);
  if (parts_.secondsWhite) {
    parts_.secondsWhite->setText(std::to_string(value));
    parts_.secondsRed->setText(std::to_string(value));
  }
  // The silent path sets the colour in both directions. The announcing path can turn the digits
  // red but not back to white, which is why resetState does that itself.
  if (!announce) {
    showSecondsColour(value <= 15);
    return;
  }
  if (value == 30) {
    if (const auto bus = _eventBus.lock()) send<game::Time30SecondsLeft>(*bus);
    playSound(setting::SoundConstants::SND_TIMER_30_SECONDS_LEFT);
  } else if (value <= 15) {
    if (const auto bus = _eventBus.lock()) send<game::Time15SecondsLeft>(*bus);
    playSound(setting::SoundConstants::SND_TIMER_15_SECONDS_LEFT);
    if (parts_.secondsRed && !parts_.secondsRed->visible()) showSecondsColour(true);
  }
}

// Once this reaches 0, startCountdown refuses to run until a reset, a level start or a loaded game
// gives new time.
void GamePanel::onTick() { setSecondsLeft(secondsLeft_.value() - 1); }

void GamePanel::onCountdownComplete() {
  if (const auto bus = _eventBus.lock()) send<game::TimeOver>(*bus);
}

// ---- reset and level start ------------------------------------------------------------------------

void GamePanel::reset() { resetState(true); }

// Serves both a new game and a level start. For a new game it also takes the time of level 1 and
// clears the score. At a level start, onStartNewLevel runs it first and then fills in time, level
// number and goal, so the values of 1 written here last only until then.
void GamePanel::resetState(bool forNewGame) {
  goalClipHoldsCountdown_ = false;
  countdown_->reset();
  if (forNewGame) {
    secondsForLevel_ = secondsFor(1);
    countdown_->setRepeatCount(secondsForLevel_);
    // White comes first, because setSecondsLeft can turn the digits red again when the whole level
    // lasts 15 seconds or less.
    showSecondsColour(false);
    setSecondsLeft(secondsForLevel_);
  } else {
    showSecondsColour(false);
  }
  // Stopping the clip and taking it off the clock keeps a goal clip of the old level from reaching
  // its end, where it would show the sign and the charge bar in the new one.
  if (parts_.goalClip) {
    parts_.goalClip->setVisible(false);
    parts_.goalClip->stop();
    if (auto* clock = animationClock()) clock->remove(parts_.goalClip.get());
    parts_.goalPane->setVisible(true);
    parts_.chargeBar->setVisible(false);
  }
  completedLines_ = 0;
  linesToComplete_ = 1;
  levelNumber_ = 1;
  // A level start keeps the score the board announced for its deal; only a new game starts at 0.
  if (forNewGame) score_.setValue(0);
  allTilesCleared_ = false;
  if (parts_.goalSign) {
    // Running tweens have to go before the end states are set, as they would otherwise write their
    // own position or alpha over them on the following frames.
    if (auto* t = tweener()) {
      t->killTweensOf(parts_.goalSign.get());
      t->killTweensOf(parts_.banner.get());
      t->killTweensOf(parts_.chargeBar.get());
    }
    parts_.goalSign->setY(mri(GOAL_COMPLETED_SIGN_INITIAL_Y));
    parts_.goalSign->setVisible(false);
    parts_.banner->setAlpha(0);
  }
  restartAfterAdvert_ = false;
  hasNewAchievements_ = false;
  showGoalPane();
  showLevelTitle();
}

void GamePanel::onStartNewLevel(const game::LevelInfo& info) {
  resetState(false);
  // Every level carries a goal; without one the lines to complete stay as they are.
  if (info.goal()) linesToComplete_ = info.goal()->rowsCountToAchieve();
  // resetState has just written level 1, so the number has to be taken over before secondsFor
  // looks up the time. The timer is only prepared here; GameplayStarted or the closing of a popup
  // sets it going.
  levelNumber_ = info.number();
  secondsForLevel_ = secondsFor(levelNumber_);
  countdown_->setRepeatCount(secondsForLevel_);
  setSecondsLeft(secondsForLevel_);
  showGoalPane();
  showLevelTitle();
}

// ---- panes ----------------------------------------------------------------------------------------

void GamePanel::showGoalPane() {
  // Does nothing before the pane is built. With 3 of 5 lines done, the text ends in "3 / 5".
  if (!parts_.goalValue) return;
  parts_.goalValue->setText(text(setting::TextConstants::GAME_GOAL_PANE_LINES_COUNT) + " " +
                            std::to_string(completedLines_) + " / " + std::to_string(linesToComplete_));
}

void GamePanel::showLevelTitle() {
  if (!parts_.levelTitle) return;
  parts_.levelTitle->setText(text(setting::TextConstants::GAME_GAME_LEVELNUMBER_TITLE) + " " +
                             std::to_string(levelNumber_));
}

void GamePanel::showScore() {
  if (parts_.score) parts_.score->setText(util::StringUtility::addCommas(score_.value()));
}

void GamePanel::onWordScoreChanged(const game::WordInfo& info) {
  // The word is cut to MAX_WORD_LENGTH bytes and raised to capitals byte by byte. std::toupper
  // needs a value in the range of unsigned char, and a negative char passed directly would be
  // undefined behaviour, hence the parameter type of the lambda.
  std::string word = info.word().substr(0, std::min(info.word().size(), MAX_WORD_LENGTH));
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  parts_.wordGreen->setText(word);
  parts_.wordRed->setText(word);
  parts_.wordGreen->setVisible(info.isWordValid());
  parts_.wordRed->setVisible(!info.isWordValid());
  parts_.wordScore->setText(std::to_string(info.score()));
  // A score of 0 is hidden rather than shown as a number.
  parts_.wordScore->setVisible(info.score() != 0);
}

// The event carries the new total, not the gain. The kept value also goes into saves and into the
// analytics pause report.
void GamePanel::onGameScoreChanged(int score) {
  score_.setValue(score);
  showScore();
  playSound(setting::SoundConstants::SND_TILES_COLLAPSED);
}

// Cleared rows and columns share one count, and the event brings the total so far. After 3 lines,
// an event with 4 leads to 4 and not to 7.
void GamePanel::onLinesCleared(int total) {
  completedLines_ = total;
  showGoalPane();
}

// A finger lifted to the left of the board, at any height, asks for the tile selection to be
// dropped. The point is first brought into the panel's own coordinates, where BOARD_X marks the
// edge; at or beyond it this method does nothing.
void GamePanel::onTouch(display::TouchEvent& event) {
  const auto* touch = event.getTouch(this, display::TouchPhase::Ended);
  if (!touch) return;
  const auto local = globalToLocal(display::Point{touch->globalX(), touch->globalY()});
  if (local.x >= mri(BOARD_X)) return;
  if (const auto bus = _eventBus.lock()) send<game::TileForceSelectionToRemove>(*bus);
}

void GamePanel::playSound(const std::string& name) {
  if (_soundManager) _soundManager->playSound(name);
}

// ---- bomb -----------------------------------------------------------------------------------------

void GamePanel::onStartPowerupDrag(game::ITilePowerupView&) {
  // A disabled button starts no drag. Moving and ending test the same condition.
  if (!parts_.bombButton || !parts_.bombButton->enabled()) return;
  playButtonClickSound();
  // The button's position is relative to the top panel, while the picture lies in the drag layer.
  // Adding the panel's own position joins the two, so the picture appears exactly over the button
  // it replaces.
  parts_.draggedBomb->setX(parts_.bombButton->x() + parts_.topPanel->x());
  parts_.draggedBomb->setY(parts_.bombButton->y() + parts_.topPanel->y());
  parts_.draggedBomb->setVisible(true);
  parts_.highlightClip->stop();
  parts_.highlightClip->setVisible(false);
  parts_.bombButton->setVisible(false);
  const auto bus = _eventBus.lock();
  if (!bus) return;
  sendGuiEvent(*bus, GuiEvent::GUI_GAMEPANEL_TILE_POWERUP_DRAG_STARTED,
               game::PowerupKind(typeid(game::IBombTilePowerup)));
  // The bomb replaces the word selection: tiles chosen so far are asked to be released after the
  // drag has been announced.
  send<game::TileForceSelectionToRemove>(*bus);
}

void GamePanel::onPowerupMove(int x, int y, game::ITilePowerupView&) {
  if (!parts_.bombButton || !parts_.bombButton->enabled()) return;
  const display::Point finger{static_cast<double>(x), static_cast<double>(y)};
  // Both points through the display tree, so margins and scales are taken once and alike.
  const auto inLayer = parts_.dragLayer->globalToLocal(finger);
  const auto buttonBounds = parts_.bombButton->getBounds(parts_.bombButton.get());
  // Half the button's size is taken off so that the finger holds the picture by its middle. With a
  // button 80 wide and the finger at 300, the picture starts at 260. The bounds are read in the
  // button's own space, so its place in the panel does not matter.
  parts_.draggedBomb->setX(inLayer.x - buttonBounds.width / 2);
  parts_.draggedBomb->setY(inLayer.y - buttonBounds.height / 2);
  dragPoint_ = boardRoot_->globalToLocal(finger);
  if (const auto bus = _eventBus.lock()) sendGuiEvent(*bus, GuiEvent::GUI_GAMEPANEL_TILE_POWERUP_DRAG_MOVE, dragPoint_);
}

void GamePanel::onEndPowerupDrag(game::ITilePowerupView&) {
  if (!parts_.bombButton || !parts_.bombButton->enabled()) return;
  playButtonClickSound();
  // The picture has to be hidden before the ready clip plays, because onReadyClipComplete reads
  // its visibility to tell whether a drag is under way.
  parts_.draggedBomb->setVisible(false);
  parts_.bombButton->setVisible(true);
  playReadyAnimation();
  // Sent last, when button and picture are back at rest, since a handler may use up the bomb and
  // so change the button through onPowerupApplied.
  if (const auto bus = _eventBus.lock()) {
    sendGuiEvent(*bus, GuiEvent::GUI_GAMEPANEL_TILE_POWERUP_DRAG_FINISHED,
                 game::PowerupKind(typeid(game::IBombTilePowerup)));
  }
}

void GamePanel::onPowerupApplied(const std::shared_ptr<game::IPowerup>& powerup) {
  // The cast gives null for other powerups and for a null pointer, so neither touches the button.
  if (std::dynamic_pointer_cast<game::IBombTilePowerup>(powerup)) parts_.bombButton->apply();
}

// Plays the clip from its first frame, also when it is already running, as charging progress can
// arrive faster than the clip ends. Taking it off the clock first keeps it from being entered
// twice. A disabled button shows no clip.
void GamePanel::playReadyAnimation() {
  if (!parts_.bombButton->enabled()) return;
  auto* clock = animationClock();
  if (clock) clock->remove(parts_.readyClip.get());
  parts_.readyClip->setCurrentFrame(0);
  parts_.readyClip->setVisible(true);
  parts_.readyClip->play();
  if (clock) clock->add(parts_.readyClip);
}

void GamePanel::onReadyClipComplete() {
  parts_.readyClip->setVisible(false);
  auto* clock = animationClock();
  if (clock) {
    clock->remove(parts_.readyClip.get());
    clock->remove(parts_.highlightClip.get());
  }
  // While the bomb is being dragged its button is hidden, so a highlight would play over an empty
  // place. onEndPowerupDrag starts the ready clip again, and the highlight follows from there.
  if (parts_.draggedBomb->visible()) return;
  parts_.highlightClip->setCurrentFrame(0);
  parts_.highlightClip->setVisible(true);
  parts_.highlightClip->play();
  if (clock) clock->add(parts_.highlightClip);
}

void GamePanel::onHighlightClipComplete() {
  parts_.highlightClip->setVisible(false);
  if (auto* clock = animationClock()) clock->remove(parts_.highlightClip.get());
}

void GamePanel::onChargingProgress(double value) {
  // After a wiped board the charge no longer moves; resetState clears the flag for the next level,
  // and onLoad sets it from the save.
  if (allTilesCleared_) return;
  parts_.chargeBar->setValue(value);
  playReadyAnimation();
}

void GamePanel::onChargingFinished() {
  playReadyAnimation();
  playSound(setting::SoundConstants::SND_BOMB_CHARGED);
}

// ---- goal -----------------------------------------------------------------------------------------

void GamePanel::onGoalAchieved() {
  // A visible sign means the goal of this level has been celebrated, so further goal events change
  // nothing until resetState hides it.
  if (parts_.goalSign->visible()) return;
  auto* clock = animationClock();
  if (clock) clock->remove(parts_.goalClip.get());
  parts_.goalClip->setCurrentFrame(0);
  parts_.goalClip->setVisible(true);
  parts_.goalClip->play();
  if (clock) clock->add(parts_.goalClip);
  // The running state must be read before the stop, and the flag set after it, because
  // stopCountdown clears the flag. If the time already stood still, the flag stays false and the
  // end of the clip leaves it standing.
  const bool wasRunning = countdown_->running();
  stopCountdown();
  goalClipHoldsCountdown_ = wasRunning;
}

void GamePanel::onGoalClipComplete() {
  parts_.goalClip->setVisible(false);
  if (auto* clock = animationClock()) clock->remove(parts_.goalClip.get());
  auto* t = tweener();
  // The bar fades in from nothing over 1.3 seconds. Without a tweener there is no fade, and it
  // gets its full alpha at once.
  parts_.chargeBar->setAlpha(0);
  parts_.chargeBar->setVisible(true);
  if (t) {
    t->killTweensOf(parts_.chargeBar.get());
    t->to(parts_.chargeBar, 1.3, {{"alpha", 1}});
  } else {
    parts_.chargeBar->setAlpha(1);
  }
  // Only what the clip stopped starts again: a popup that opened meanwhile keeps the time standing.
  if (goalClipHoldsCountdown_) {
    goalClipHoldsCountdown_ = false;
    startCountdown();
  }
  // The sign slides down by its own height in one second. Height and start are added before the
  // conversion, just as in onLoad, so a restored sign lands on the same spot as one that slid
  // there. Without a tweener it is put there directly.
  parts_.goalSign->setY(mri(GOAL_COMPLETED_SIGN_INITIAL_Y));
  parts_.goalSign->setVisible(true);
  const double lowered = mri(GOAL_COMPLETED_SIGN_INITIAL_Y + GOAL_COMPLETED_SIGN_HEIGHT);
  if (t) {
    t->killTweensOf(parts_.goalSign.get());
    t->to(parts_.goalSign, 1, {{"y", lowered}});
  } else {
    parts_.goalSign->setY(lowered);
  }
}

// ---- achievements ---------------------------------------------------------------------------------

void GamePanel::onAchievement(const std::shared_ptr<game::IAchievement>& achievement) {
  // Without an achievement the banner still appears, with the texts it had before.
  if (achievement) {
    parts_.bannerTitle->setText(achievement->title());
    parts_.bannerDescription->setText(achievement->description());
  }
  playSound(setting::SoundConstants::SND_GOAL_ACHIEVED);
  isAchievementPanelShown_ = true;
  hasNewAchievements_ = true;
  auto* t = tweener();
  if (!t) return;
  // Fading in takes the first second. The delayed call comes 2 seconds after this point and fades
  // out over another one, so the banner stands in full for about a second and is gone after 3.
  t->to(parts_.banner, 1, {{"alpha", 1}});
  const auto weak = std::weak_ptr<GamePanel>(self<GamePanel>());
  t->delayedCall(
      2,
      [weak] {
        // The callback holds the panel weakly, as it may run after the last owner is gone. The
        // owner passed as the last argument lets dispose cancel the call through
        // killDelayedCallsOf.
        const auto panel = weak.lock();
        if (!panel || panel->isDisposed()) return;
        if (auto* later = tweener()) later->to(panel->parts_.banner, 1, {{"alpha", 0}});
        panel->isAchievementPanelShown_ = false;
      },
      std::weak_ptr<const void>(self<GamePanel>()));
}

// ---- covering, adverts, sound ---------------------------------------------------------------------

void GamePanel::cover() {
  setFilter(blur_);
  const auto& id = setting::GameConstants::CURRENT_GAMEPLAY_ID;
  if (id && _analyticManager) _analyticManager->pauseGamePlay(id, std::to_string(levelNumber_), score_.value());
}

void GamePanel::uncover() {
  setFilter(nullptr);
  const auto& id = setting::GameConstants::CURRENT_GAMEPLAY_ID;
  if (id && _analyticManager) _analyticManager->resumeGamePlay(id, std::to_string(levelNumber_));
}

void GamePanel::onAdvertPause() {
  core::Logger::log("Ad Pause event handled by GamePanel");
  advertPause_ = true;
  if (_analyticManager) {
    _analyticManager->pauseGamePlay(setting::GameConstants::CURRENT_GAMEPLAY_ID, std::to_string(levelNumber_),
                                    score_.value());
  }
  // A blur set by an open popup is kept; otherwise the advert brings its own.
  if (!filter()) setFilter(blur_);
  // The restart is noted only when this pause is what stops the time. A countdown already held by
  // a popup stays stopped when the advert ends.
  if (countdown_->running()) {
    restartAfterAdvert_ = true;
    stopCountdown();
  }
  muteSoundMode(true);
}

void GamePanel::onAdvertResume() {
  core::Logger::log("Ad Resume event handled by GamePanel");
  // The flag has to be down before the sound returns, as the intro's closing handler reads it to
  // decide whether the sound may come back.
  advertPause_ = false;
  if (_analyticManager) {
    _analyticManager->resumeGamePlay(setting::GameConstants::CURRENT_GAMEPLAY_ID, std::to_string(levelNumber_));
  }
  setFilter(nullptr);
  if (restartAfterAdvert_) {
    restartAfterAdvert_ = false;
    startCountdown();
  }
  applyStoredMute();
}

void GamePanel::onActivate() {
  const bool muted = readStoredMute();
  // Returning to the app also ends an advert pause that is still open, so blur, time and sound do
  // not wait for a resume event that may not come.
  if (advertPause_) onAdvertResume();
  muteSoundMode(muted);
}

// Mutes while the app is in the background; onActivate reads the stored setting to bring back the
// player's choice.
void GamePanel::onDeactivate() { muteSoundMode(true); }

// Without a store the answer is false, so the sound stays on.
bool GamePanel::readStoredMute() {
  const auto store = storage_.lock();
  if (!store) return false;
  const auto stored = store->loadOrSetDefaultData(StorageConstants::KEY_SETTINGS_IS_SOUND_MUTE, false);
  return game::StoredValue::asBool(stored, false);
}

void GamePanel::applyStoredMute() { muteSoundMode(readStoredMute()); }

void GamePanel::muteSoundMode(bool mute) {
  if (const auto sound = _soundManager.lock()) game::applySoundMute(*sound, mute);
}

// ---- the unfinished game --------------------------------------------------------------------------

void GamePanel::onSave() {
  const auto store = storage_.lock();
  if (!store) return;
  auto& s = *store;
  // The seconds left are stored rather than the timer's ticks; onLoad builds the tick count from
  // them. The parts are read without a null check, so a save must come after the screen is built.
  s.saveData(StorageConstants::KEY_GAMEPANEL_SECONDS_LEFT, secondsLeft_.value());
  s.saveData(StorageConstants::KEY_GAMEPANEL_ARE_ALL_TILES_CLEARED, allTilesCleared_);
  s.saveData(StorageConstants::KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_VISIBLE, parts_.chargeBar->visible());
  s.saveData(StorageConstants::KEY_GAMEPANEL_COMPLETED_LINES, completedLines_);
  s.saveData(StorageConstants::KEY_GAMEPANEL_GOAL_COMPLETED_SIGN_VISIBLE, parts_.goalSign->visible());
  s.saveData(StorageConstants::KEY_GAMEPANEL_GOAL_COMPLETED_VISIBLE, parts_.goalClip->visible());
  s.saveData(StorageConstants::KEY_GAMEPANEL_GOAL_PANE_VISIBLE, parts_.goalPane->visible());
  s.saveData(StorageConstants::KEY_GAMEPANEL_LEVEL_NUMBER, levelNumber_);
  s.saveData(StorageConstants::KEY_GAMEPANEL_LINES_TO_COMPLETE, linesToComplete_);
  s.saveData(StorageConstants::KEY_GAMEPANEL_SCORE, score_.value());
  s.saveData(StorageConstants::KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_PROGRESS, parts_.chargeBar->value());
  s.saveData(StorageConstants::KEY_GAMEPANEL_BOMB_POWERUPS_COUNTER, parts_.bombButton->count());
  s.saveData(StorageConstants::KEY_GAMEPANEL_HAS_NEW_ACHIEVEMENTS, hasNewAchievements_);
}

void GamePanel::onLoad() {
  const auto store = storage_.lock();
  if (!store) return;
  auto& s = *store;
  using game::StoredValue;
  // The controller discarded a save it did not accept; there is nothing of it to read.
  const auto owned = s.loadData(StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION);
  if (!owned || !StoredValue::asBool(*owned, false)) return;

  // The same fallback serves as the default for the store and for the conversion of what comes
  // back.
  const auto readInt = [&s](const char* key, int fallback) {
    return StoredValue::asInt(s.loadOrSetDefaultData(key, fallback), fallback);
  };
  const auto readBool = [&s](const char* key, bool fallback) {
    return StoredValue::asBool(s.loadOrSetDefaultData(key, fallback), fallback);
  };
  // The level comes first, because it decides the time limit against which the stored seconds are
  // checked further down.
  levelNumber_ = std::max(
      1, readInt(StorageConstants::KEY_GAMEPANEL_LEVEL_NUMBER, StorageConstants::DEFAULT_GAMEPANEL_LEVEL_NUMBER));
  linesToComplete_ = clampStored(
      StorageConstants::KEY_GAMEPANEL_LINES_TO_COMPLETE,
      readInt(StorageConstants::KEY_GAMEPANEL_LINES_TO_COMPLETE, StorageConstants::DEFAULT_GAMEPANEL_LINES_TO_COMPLETE),
      1, 10);
  parts_.bombButton->setCount(std::max(0, readInt(StorageConstants::KEY_GAMEPANEL_BOMB_POWERUPS_COUNTER,
                                                  StorageConstants::DEFAULT_GAMEPANEL_BOMB_POWERUPS_COUNTER)));
  hasNewAchievements_ = readBool(StorageConstants::KEY_GAMEPANEL_HAS_NEW_ACHIEVEMENTS,
                                 StorageConstants::DEFAULT_GAMEPANEL_HAS_NEW_ACHIEVEMENTS);
  // If the saved level was already over, loading ends here with level number, goal, bombs and the
  // achievement flag. The time, panes and score of the finished level are left alone.
  if (readBool(StorageConstants::KEY_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED,
               StorageConstants::DEFAULT_GUIMANAGER_LEVEL_GAMEPLAY_COMPLETED)) {
    return;
  }

  secondsForLevel_ = secondsFor(levelNumber_);
  // The stored seconds are kept between 1 and the level's full time. For a level of 90 seconds,
  // 120 becomes 90 and 0 becomes 1; a 0 would keep startCountdown from ever running.
  const int seconds =
      clampStored(StorageConstants::KEY_GAMEPANEL_SECONDS_LEFT,
                  readInt(StorageConstants::KEY_GAMEPANEL_SECONDS_LEFT, secondsForLevel_), 1, secondsForLevel_);
  allTilesCleared_ = readBool(StorageConstants::KEY_GAMEPANEL_ARE_ALL_TILES_CLEARED,
                              StorageConstants::DEFAULT_GAMEPANEL_ARE_ALL_TILES_CLEARED);
  parts_.chargeBar->setVisible(readBool(StorageConstants::KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_VISIBLE,
                                        StorageConstants::DEFAULT_GAMEPANEL_BOMB_CHARGE_INDICATOR_VISIBLE));
  // The save holds visibility but not alpha, so a bar saved in the middle of its fade comes back
  // in full.
  parts_.chargeBar->setAlpha(1);
  completedLines_ = clampStored(
      StorageConstants::KEY_GAMEPANEL_COMPLETED_LINES,
      readInt(StorageConstants::KEY_GAMEPANEL_COMPLETED_LINES, StorageConstants::DEFAULT_GAMEPANEL_COMPLETED_LINES), 0,
      20);
  const bool signVisible = readBool(StorageConstants::KEY_GAMEPANEL_GOAL_COMPLETED_SIGN_VISIBLE,
                                    StorageConstants::DEFAULT_GAMEPANEL_GOAL_COMPLETED_SIGN_VISIBLE);
  parts_.goalSign->setVisible(signVisible);
  // No slide on loading: a sign that was visible, even halfway down, is put at its final place.
  if (signVisible) parts_.goalSign->setY(mri(GOAL_COMPLETED_SIGN_INITIAL_Y + GOAL_COMPLETED_SIGN_HEIGHT));
  parts_.goalPane->setVisible(readBool(StorageConstants::KEY_GAMEPANEL_GOAL_PANE_VISIBLE,
                                       StorageConstants::DEFAULT_GAMEPANEL_GOAL_PANE_VISIBLE));
  score_.setValue(
      std::max(0, readInt(StorageConstants::KEY_GAMEPANEL_SCORE, StorageConstants::DEFAULT_GAMEPANEL_SCORE)));
  const double progress =
      storedNumber(s.loadOrSetDefaultData(StorageConstants::KEY_GAMEPANEL_BOMB_CHARGE_INDICATOR_PROGRESS,
                                          StorageConstants::DEFAULT_GAMEPANEL_BOMB_CHARGE_INDICATOR_PROGRESS),
                   StorageConstants::DEFAULT_GAMEPANEL_BOMB_CHARGE_INDICATOR_PROGRESS);
  // Out of range values are logged and then clamped: 1.4 leaves an entry and fills the bar to 1.0.
  if (progress < 0 || progress > 1) core::ErrorLog::add("stored charge out of range");
  parts_.chargeBar->setValue(std::clamp(progress, 0.0, 1.0));

  goalClipHoldsCountdown_ = false;
  // The timer gets as many ticks as there are seconds left, so 42 restored seconds reach 0 on the
  // tick 42 that also completes the countdown. It stays stopped until an event starts it.
  resetCountdown(seconds);
  // The countdown shows its number and colour at once; the warnings belong to the ticks.
  setSecondsLeft(seconds, false);
  showGoalPane();
  showLevelTitle();
  showScore();
}

void GamePanel::dispose() {
  if (isDisposed()) return;
  // Timer, delayed banner call and clips are detached before the base class takes the panel down,
  // so none of them runs on behind a closed screen.
  countdown_->stop();
  if (auto* t = tweener()) t->killDelayedCallsOf(this);
  if (auto* clock = animationClock()) {
    for (const auto& clip : {parts_.readyClip, parts_.highlightClip, parts_.goalClip}) {
      // The clips are null when the panel is disposed before its assets arrived.
      if (clip) clock->remove(clip.get());
    }
  }
  BasePanel::dispose();
}

}  // namespace zandle::ui::panel
