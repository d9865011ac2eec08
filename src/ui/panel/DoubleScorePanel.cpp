/*
 * Shows a score being doubled: the number starts at half the given value, a sign flies in, and a
 * timer then counts up to the full value. Control passes from setLevelScore through the sign's
 * tween to startCountUp and on to onTick. The sign, the score field and the tick listener are made
 * once the assets are loaded, so setLevelScore has to come after that for the animation to run.
 */
#include "ui/panel/DoubleScorePanel.h"

#include "core/sounds/ISoundManager.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/Scene.h"
#include "setting/SoundConstants.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/GuiEvent.h"
#include "ui/guimanager/SendGuiEvent.h"
#include "ui/panel/PanelNames.h"
#include "util/StringUtility.h"

namespace zandle::ui::panel {

using setting::TextConstants;

namespace {
constexpr double SCORE_AREA_Y = 290;
}  // namespace

// The timer exists from construction on, so the other methods use it without a null check.
DoubleScorePanel::DoubleScorePanel(core::IApplicationContext* context)
    : PopupLayoutPanel(context), timer_(platform::Timer::create(COUNT_DELAY_MS, COUNT_REPEATS)) {}

void DoubleScorePanel::open() {
  BasePanel::open();
  sendPageView(PanelNames::PANEL_DOUBLESCORE);
}

void DoubleScorePanel::assetsLoaded() {
  BasePanel::assetsLoaded();
  if (isDisposed()) return;
  createContent("middlePopupBg");
  const double width = contentWidth(), height = contentHeight();
  const auto area = addImage("internalPopupAreaSmall", 0, SCORE_AREA_Y);
  const double areaX = (width - widthOf(area)) / 2;
  place(area, areaX, SCORE_AREA_Y);
  addText(text(TextConstants::DOUBLESCORE_TITLE), "Main-big-blue", 52, 0, 40, width, 70)->setName("title");
  addText(text(TextConstants::DOUBLESCORE_DESCRIPTION), "Main-big-blue", 30, 0, 130, width, 50)->setName("description");
  score_ = addText("", "Main-big-white-numerals", 100, areaX, SCORE_AREA_Y, widthOf(area), heightOf(area));
  score_->setName("score");

  // The closed event goes out before the panel is asked to close; being one-shot, the button does
  // both only once.
  continueButton_ = createButton(
      "buttonGreenBig",
      [this] {
        if (const auto bus = _eventBus.lock()) sendGuiEvent(*bus, GuiEvent::GUI_DOUBLESCOREPANEL_CLOSED);
        closeAll(PanelNames::PANEL_DOUBLESCORE);
      },
      label(TextConstants::DOUBLESCORE_CONTINUE_BUTTON, "Main-big-green-2", 48), true);
  continueButton_->setName("buttonContinue");
  place(continueButton_, (width - widthOf(continueButton_)) / 2, height - 50 - heightOf(continueButton_));

  // Last, so it is drawn over the rest.
  sign_ = addImage("x2Sign", SIGN_X - SIGN_START_OFFSET, SIGN_Y - SIGN_START_OFFSET);
  sign_->setAlpha(0);
  sign_->setScaleX(SIGN_START_SCALE);
  sign_->setScaleY(SIGN_START_SCALE);

  _subscriptions.listenTo(timer_, platform::Timer::TIMER, self<DoubleScorePanel>(), &DoubleScorePanel::onTick);
}

void DoubleScorePanel::setLevelScore(int value) {
  if (isDisposed()) return;
  doubledScore_ = value;
  startScore_ = value / 2;
  shownScore_ = startScore_;
  // Integer division: a value of 2450 starts at 1225 with a step of 122. A value below 20 gives a
  // step of 0, so the number stands still until the last tick.
  step_ = startScore_ / 10;
  timer_->reset();
  showScore();
  if (!sign_) return;
  auto* scene = display::Scene::currentOrNull();
  if (!scene) return;
  // Held weakly, so a running tween does not keep the panel alive.
  const std::weak_ptr<DoubleScorePanel> weak = self<DoubleScorePanel>();
  scene->tweener().to(sign_, SIGN_SECONDS,
                      {{"x", mri(SIGN_X)}, {"y", mri(SIGN_Y)}, {"alpha", 1.0}, {"scaleX", 1.0}, {"scaleY", 1.0}},
                      {.onComplete = [weak] {
                        if (const auto panel = weak.lock(); panel && !panel->isDisposed()) panel->startCountUp();
                      }});
  if (_soundManager) _soundManager->playSound(setting::SoundConstants::SND_GOAL_ACHIEVED);
}

void DoubleScorePanel::startCountUp() {
  timer_->reset();
  timer_->start();
}

void DoubleScorePanel::onTick() {
  shownScore_ += step_;
  // The last tick sets the total outright, because the steps lose their remainders: ten steps of
  // 122 from 1225 reach only 2445, not 2450.
  if (timer_->currentCount() >= COUNT_REPEATS) shownScore_ = doubledScore_;
  showScore();
}

void DoubleScorePanel::showScore() {
  if (score_) score_->setText(util::StringUtility::addCommas(shownScore_));
}

void DoubleScorePanel::dispose() {
  if (isDisposed()) return;
  timer_->stop();
  if (sign_) {
    // The tween is found by the sprite's address, so this must come before sign_ is reset.
    if (auto* scene = display::Scene::currentOrNull()) scene->tweener().killTweensOf(sign_.get());
  }
  continueButton_.reset();
  PopupLayoutPanel::dispose();
  sign_.reset();
  score_.reset();
}

}  // namespace zandle::ui::panel
