/*
 * Shows one arrow picture next to a tile, chosen by direction and by whether the word is valid.
 * All pictures are made once in the constructor; after that, a change of direction or validity
 * swaps the single attached child. Its place is the tile's origin plus an offset for the
 * direction, worked out again after each change.
 */
#include "game/gameplay/tile/TileConnectionView.h"

#include <string>
#include <utility>

#include "game/gameplay/tile/AtlasPictures.h"
#include "game/gameplay/tile/TileConstants.h"

namespace zandle::game {
namespace {

// Pairs each direction code with the letters used in the picture names.
constexpr std::pair<int, const char*> DIRECTIONS[] = {
    {TileConstants::ARROW_POSITION_N, "N"}, {TileConstants::ARROW_POSITION_NE, "NE"},
    {TileConstants::ARROW_POSITION_E, "E"}, {TileConstants::ARROW_POSITION_SE, "SE"},
    {TileConstants::ARROW_POSITION_S, "S"}, {TileConstants::ARROW_POSITION_SW, "SW"},
    {TileConstants::ARROW_POSITION_W, "W"}, {TileConstants::ARROW_POSITION_NW, "NW"},
};

}  // namespace

// Builds two sets of eight images. East gives tileArrowEcorrect and tileArrowEwrong, so the atlas
// names must follow this pattern exactly.
TileConnectionView::TileConnectionView(const std::shared_ptr<core::assets::ITextureManager>& textureManager,
                                       int texturesSetIndex)
    : f_(texturesSetIndex) {
  setTouchable(false);
  for (const auto& [code, letters] : DIRECTIONS) {
    for (const bool valid : {true, false}) {
      const std::string name = std::string("tileArrow") + letters + (valid ? "correct" : "wrong");
      auto image = AtlasPictures::image(textureManager ? textureManager->getTextureInAtlas(name) : nullptr, name);
      image->setTouchable(false);
      (valid ? correctSet_ : wrongSet_)[code] = std::move(image);
    }
  }
  // One diagonal picture supplies the size used for all diagonal offsets. The lookup cannot fail,
  // as the loop has filled every direction.
  const auto& ne = wrongSet_.at(TileConstants::ARROW_POSITION_NE);
  dW_ = ne->width();
  dH_ = ne->height();
}

// Setting the same direction again swaps the picture for the one from the other set.
void TileConnectionView::setIsCorrectSelection(bool value) {
  correct_ = value;
  setDirection(direction_);
}

void TileConnectionView::setOrigin(double x, double y) {
  originX_ = x;
  originY_ = y;
  updatePosition();
}

void TileConnectionView::setDirection(int code) {
  // The old arrow has to leave before the pointer is replaced, or it would stay on screen beside
  // the new one.
  if (current_) removeChild(current_);
  direction_ = code;
  const ArrowSet& set = correct_ ? correctSet_ : wrongSet_;
  // A find leaves the set unchanged for an unknown code, which then shows no arrow.
  const auto found = set.find(code);
  current_ = found == set.end() ? nullptr : found->second;
  if (current_) addChild(current_);
  setOffsets(code);
  updatePosition();
}

// Offsets run from the tile's top-left corner to the picture's. For a tile of 80, and if mri left
// its numbers unchanged, east gives 70 and 32, so the arrow straddles the right edge.
void TileConnectionView::setOffsets(int code) {
  const double t = TileConstants::TILE_SIZE();
  const double half = t / 2;
  switch (code) {
    case TileConstants::ARROW_POSITION_N:
      offsetX_ = half - mri(9), offsetY_ = -mri(9);
      break;
    case TileConstants::ARROW_POSITION_NE:
      // Taking off the picture's height puts its bottom edge above the tile's middle.
      offsetX_ = half - mri(5), offsetY_ = half - dH_ - mri(23);
      break;
    case TileConstants::ARROW_POSITION_E:
      offsetX_ = t - mri(10), offsetY_ = half - mri(8);
      break;
    case TileConstants::ARROW_POSITION_SE:
      offsetX_ = half - mri(5), offsetY_ = half - mri(5);
      break;
    case TileConstants::ARROW_POSITION_S:
      offsetX_ = half - mri(9), offsetY_ = t - mri(9);
      break;
    case TileConstants::ARROW_POSITION_SW:
      offsetX_ = half - dW_ - mri(23), offsetY_ = half - mri(5);
      break;
    case TileConstants::ARROW_POSITION_W:
      offsetX_ = -mri(10), offsetY_ = half - mri(8);
      break;
    case TileConstants::ARROW_POSITION_NW:
      offsetX_ = half - dW_ - mri(22), offsetY_ = -dH_ + mri(11);
      break;
    default:
      break;  // no arrow: the offsets stay
  }
}

// Half the picture's size is added because the position set is its centre: origin 100, offset 20
// and width 40 give 140, with the left edge at 120.
void TileConnectionView::updatePosition() {
  if (!current_) return;
  // No pivot: the art is drawn for its top-left corner to sit here.
  current_->setX(originX_ + offsetX_ + current_->width() / 2);
  current_->setY(originY_ + offsetY_ + current_->height() / 2);
}

void TileConnectionView::destroy() {
  if (current_) removeChild(current_);
  current_.reset();
  removeFromParent();
}

}  // namespace zandle::game
