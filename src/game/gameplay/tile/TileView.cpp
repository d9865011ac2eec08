/*
 * Draws a tile as a stack of images whose visibility follows its selection, validity and mark
 * flags; the arrow lives outside that stack, in the layer given to setConnectionsRoot. setSelected
 * and setIsInCorrectWord store their flag and let refreshSelection choose the highlight. Position
 * takes two steps: setX and setY store a target, then renderObject moves the drawn position
 * towards it and places tile and arrow together. Touches go the other way, from onTouch to a
 * weakly held controller.
 */
#include "game/gameplay/tile/TileView.h"

#include <utility>

#include "core/common/ErrorLog.h"
#include "display/Scene.h"
#include "game/gameplay/tile/AtlasPictures.h"

namespace zandle::game {
namespace {

display::AnimationClock* animationClock() {
  auto* scene = display::Scene::currentOrNull();
  return scene ? &scene->animationClock() : nullptr;
}

}  // namespace

TileView::TileView(const std::shared_ptr<core::assets::ITextureManager>& textureManager,
                   const std::shared_ptr<display::TextureAtlas>& gameAtlas, std::string symbol, int texturesSetIndex)
    : f_(texturesSetIndex), symbol_(std::move(symbol)) {
  connection_ = std::make_shared<TileConnectionView>(textureManager, f_);
  background_ = AtlasPictures::image(gameAtlas, "tileBg");
  selectedWrong_ = AtlasPictures::image(gameAtlas, "tileSelectedWrong");
  selectedCorrect_ = AtlasPictures::image(gameAtlas, "tileSelectedCorrect");
  lastSelectedWrong_ = AtlasPictures::image(gameAtlas, "tileLastSelectedWrong");
  lastSelectedCorrect_ = AtlasPictures::image(gameAtlas, "tileLastSelectedCorrect");
  markedForDestroyBg_ = AtlasPictures::image(gameAtlas, "tileMarkedForDestroyBg");
  markedByPowerupBg_ = AtlasPictures::image(gameAtlas, "tileMarkedByPowerupBg");
  // Hiding these six leaves a new tile with just its background and letter showing.
  for (const auto& hidden : {selectedWrong_, selectedCorrect_, lastSelectedWrong_, lastSelectedCorrect_,
                             markedForDestroyBg_, markedByPowerupBg_})
    hidden->setVisible(false);
  addChild(background_);
  addChild(selectedWrong_);
  addChild(selectedCorrect_);
  addChild(lastSelectedWrong_);
  addChild(lastSelectedCorrect_);
  addChild(markedForDestroyBg_);
  addChild(markedByPowerupBg_);

  core::assets::TextureList frames;
  // A null manager and an empty frame list both end in the log branch. lastTileAnimation_ then
  // stays null, which the start and stop methods check first.
  const auto shared = textureManager ? textureManager->getTextures("lastTileAnimation", frames) : nullptr;
  if (shared && !shared->empty()) {
    lastTileAnimation_ = std::make_shared<display::MovieClip>(*shared, LAST_TILE_ANIMATION_FPS);
    lastTileAnimation_->setX(-mri(1));
    lastTileAnimation_->setY(-mri(1));
    lastTileAnimation_->setTouchable(false);
    lastTileAnimation_->setVisible(false);
    lastTileAnimation_->stop();
    addChild(lastTileAnimation_);
  } else {
    core::ErrorLog::add("frames not found, name = lastTileAnimation");
  }

  // Symbol "A" picks the picture "A_normal". The picture is chosen once: a later setSymbol changes
  // the stored text alone.
  letter_ = AtlasPictures::image(gameAtlas, symbol_ + "_normal");
  addChild(letter_);
}

void TileView::refreshSelection() {
  // Just the pair for the tile's present role is updated, so a change of role needs
  // setIsLastSelected to hide the "last" pair.
  if (isLastSelected_) {
    lastSelectedWrong_->setVisible(selected_ && !isInCorrectWord_);
    lastSelectedCorrect_->setVisible(selected_ && isInCorrectWord_);
    if (selected_ && isInCorrectWord_) {
      startSubmitAnimation();
    } else {
      stopSubmitAnimation();
    }
  } else {
    selectedWrong_->setVisible(selected_ && !isInCorrectWord_);
    selectedCorrect_->setVisible(selected_ && isInCorrectWord_);
  }
  letter_->setVisible(true);
}

void TileView::setSelected(bool value) {
  selected_ = value;
  refreshSelection();
  const auto root = connectionsRoot_.lock();
  if (!root) return;
  if (value) {
    root->addChild(connection_);
  } else if (connection_->parent() == root.get()) {
    root->removeChild(connection_);
  }
}

void TileView::setIsInCorrectWord(bool value) {
  isInCorrectWord_ = value;
  refreshSelection();
  connection_->setIsCorrectSelection(value);
}

// Clears the "last" look whatever the value and shows nothing new; the highlight for the new role
// appears at the next refreshSelection. Direction 0 is ARROW_POSITION_UNKNOWN, as the last tile
// has no next one to point to.
void TileView::setIsLastSelected(bool value) {
  isLastSelected_ = value;
  lastSelectedWrong_->setVisible(false);
  lastSelectedCorrect_->setVisible(false);
  stopSubmitAnimation();
  if (value) connection_->setDirection(0);
}

void TileView::setMarkedByPowerup(bool value) {
  markedByPowerupBg_->setVisible(value);
  background_->setVisible(!value);
  if (value) {
    if (isLastSelected_) {
      lastSelectedWrong_->setVisible(false);
      lastSelectedCorrect_->setVisible(false);
    } else {
      selectedWrong_->setVisible(false);
      selectedCorrect_->setVisible(false);
    }
    stopSubmitAnimation();
  } else {
    // The selection flags were kept while the mark hid the highlight, so it can be rebuilt from
    // them. A selected last tile of a valid word gets its pulse back, from frame 0.
    refreshSelection();
  }
  markedByPowerup_ = value;
}

void TileView::setMarkedForDestroy(bool value) {
  markedForDestroy_ = value;
  markedForDestroyBg_->setVisible(value);
}

void TileView::setConnectionDirection(int code) {
  connection_->setIsCorrectSelection(isInCorrectWord_);
  connection_->setDirection(code);
}

void TileView::setConnectionsRoot(const std::shared_ptr<display::Sprite>& root) {
  connectionsRoot_ = root;
  connection_->removeFromParent();
  if (root) root->addChild(connection_);
}

void TileView::startSubmitAnimation() {
  if (!lastTileAnimation_) return;
  lastTileAnimation_->setVisible(true);
  lastTileAnimation_->play();
  if (auto* clock = animationClock()) {
    // refreshSelection can start a clip that is already running; removing it first keeps it from
    // being registered twice.
    clock->remove(lastTileAnimation_.get());
    clock->add(lastTileAnimation_);
  }
}

void TileView::stopSubmitAnimation() {
  if (!lastTileAnimation_) return;
  lastTileAnimation_->setVisible(false);
  lastTileAnimation_->stop();
  lastTileAnimation_->setCurrentFrame(0);
  if (auto* clock = animationClock()) clock->remove(lastTileAnimation_.get());
}

void TileView::setX(double value) {
  targetX_ = value;
  // The first value places the tile at once, later ones only move the target: setX(63) draws it at
  // 63, and a following setX(126) leaves it there until renderObject runs.
  if (!shownX_) {
    shownX_ = value;
    placeDrawn();
  }
}

void TileView::setY(double value) {
  targetY_ = value;
  if (!shownY_) {
    shownY_ = value;
    placeDrawn();
  }
}

void TileView::placeDrawn() {
  setBasePosition(shownX_.value_or(0), shownY_.value_or(0));
  connection_->setOrigin(shownX_.value_or(0), shownY_.value_or(0));
}

void TileView::renderObject(double phase) {
  // The result is stored as the next starting point, so each call covers a share of the distance
  // left, not of the whole: by linear interpolation at phase 0.5, 0 towards 100 gives 50, then 75.
  shownY_ = lintrp(shownY_.value_or(targetY_), targetY_, phase);
  shownX_ = lintrp(shownX_.value_or(targetX_), targetX_, phase);
  placeDrawn();
}

void TileView::onTouch(display::TouchEvent& event) {
  const display::Touch* touch = event.getTouch(this);
  const auto controller = controller_.lock();
  if (!touch || !controller) return;
  if (touch->phase() == display::TouchPhase::Began) {
    controller->onTapBegin();
  } else if (touch->phase() == display::TouchPhase::Ended) {
    controller->onTapEnd();
  }
}

void TileView::destroy() {
  BaseTouchableGameObjectView::destroy();
  stopSubmitAnimation();
  removeFromParent();
  // The arrow is not a child of the tile, so removing the tile would leave it in the selection
  // layer.
  if (connection_) connection_->destroy();
}

}  // namespace zandle::game
