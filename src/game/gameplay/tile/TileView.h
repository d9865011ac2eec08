#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/assets/textureManager/ITextureManager.h"
#include "core/game/BaseTouchableGameObjectView.h"
#include "display/Image.h"
#include "display/MovieClip.h"
#include "game/gameplay/tile/ITileView.h"
#include "game/gameplay/tile/TileConnectionView.h"

namespace zandle::game {

// The picture of one tile: its backgrounds by selection, validity and marks, its letter, the pulse
// on the last tile of a valid word, and its connection arrow in the board's selection layer. It is
// drawn at a position that follows the tile's logical one in the render step.
//
// Made through BaseTouchableGameObjectView::create<TileView>(...).
class TileView : public core::game::BaseTouchableGameObjectView, public ITileView {
 public:
  static constexpr double LAST_TILE_ANIMATION_FPS = 24;

  // `gameAtlas` holds the backgrounds and letters; the arrows and the clip's frames come through the
  // texture manager.
  TileView(const std::shared_ptr<core::assets::ITextureManager>& textureManager,
           const std::shared_ptr<display::TextureAtlas>& gameAtlas, std::string symbol, int texturesSetIndex);

  void renderObject(double phase) override;
  void setConnectionDirection(int code) override;
  void setConnectionsRoot(const std::shared_ptr<display::Sprite>& root) override;
  void setController(std::weak_ptr<ITileViewController> controller) override { controller_ = std::move(controller); }

  const std::string& symbol() const override { return symbol_; }
  void setSymbol(const std::string& value) override { symbol_ = value; }
  int type() const override { return type_; }
  void setType(int value) override { type_ = value; }
  bool selected() const override { return selected_; }
  void setSelected(bool value) override;
  bool isLastSelected() const override { return isLastSelected_; }
  void setIsLastSelected(bool value) override;
  bool isInCorrectWord() const override { return isInCorrectWord_; }
  void setIsInCorrectWord(bool value) override;
  bool markedByPowerup() const override { return markedByPowerup_; }
  void setMarkedByPowerup(bool value) override;
  bool markedForDestroy() const override { return markedForDestroy_; }
  void setMarkedForDestroy(bool value) override;
  bool isWildcard() const override { return isWildcard_; }
  void setIsWildcard(bool value) override { isWildcard_ = value; }

  // The target position; the first assignment of an axis also places the drawn tile there.
  double x() const override { return targetX_; }
  void setX(double value) override;
  double y() const override { return targetY_; }
  void setY(double value) override;

  std::shared_ptr<display::DisplayObject> displayObject() override { return self(); }
  void destroy() override;

  // For tests and the board: the arrow and the last-tile clip (none when its frames are missing).
  const std::shared_ptr<TileConnectionView>& connection() const { return connection_; }
  const display::MovieClipPtr& lastTileAnimation() const { return lastTileAnimation_; }

 protected:
  void onTouch(display::TouchEvent& event) override;

 private:
  double mri(double value) const { return value * f_; }
  void refreshSelection();
  void startSubmitAnimation();
  void stopSubmitAnimation();
  void placeDrawn();

  int f_;
  std::string symbol_;
  int type_ = 0;
  bool selected_ = false;
  bool isLastSelected_ = false;
  bool isInCorrectWord_ = false;
  bool markedByPowerup_ = false;
  bool markedForDestroy_ = false;
  bool isWildcard_ = false;
  std::optional<double> shownX_, shownY_;
  double targetX_ = 0, targetY_ = 0;
  std::weak_ptr<ITileViewController> controller_;
  std::shared_ptr<TileConnectionView> connection_;
  std::weak_ptr<display::Sprite> connectionsRoot_;

  display::ImagePtr background_;
  display::ImagePtr selectedWrong_;
  display::ImagePtr selectedCorrect_;
  display::ImagePtr lastSelectedWrong_;
  display::ImagePtr lastSelectedCorrect_;
  display::ImagePtr markedForDestroyBg_;
  display::ImagePtr markedByPowerupBg_;
  display::MovieClipPtr lastTileAnimation_;
  display::ImagePtr letter_;
};

}  // namespace zandle::game
