#pragma once

#include <map>
#include <memory>

#include "core/assets/textureManager/ITextureManager.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "game/gameplay/tile/ITileConnectionView.h"

namespace zandle::game {

// The connection arrow: sixteen images made once (eight directions, valid and invalid), of which the
// one for the current direction and validity is the only child.
class TileConnectionView : public display::Sprite, public ITileConnectionView {
 public:
  TileConnectionView(const std::shared_ptr<core::assets::ITextureManager>& textureManager, int texturesSetIndex);

  double offsetX() const override { return offsetX_; }
  double offsetY() const override { return offsetY_; }
  bool isCorrectSelection() const override { return correct_; }
  void setIsCorrectSelection(bool value) override;
  void setOrigin(double x, double y) override;
  int getDirection() const override { return direction_; }
  void setDirection(int code) override;
  std::shared_ptr<display::DisplayObject> displayObject() override { return self(); }
  void destroy() override;

  // The image shown, or none.
  const display::ImagePtr& currentImage() const { return current_; }

 private:
  using ArrowSet = std::map<int, display::ImagePtr>;
  double mri(double value) const { return value * f_; }
  void setOffsets(int code);
  void updatePosition();

  int f_;
  ArrowSet correctSet_;
  ArrowSet wrongSet_;
  bool correct_ = false;
  int direction_ = 0;
  display::ImagePtr current_;
  double offsetX_ = 0, offsetY_ = 0;
  double originX_ = 0, originY_ = 0;
  double dW_ = 0, dH_ = 0;
};

}  // namespace zandle::game
