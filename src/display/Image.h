#pragma once

#include "display/Quad.h"
#include "display/Texture.h"

namespace zandle::display {

// A texture (or a region of an atlas) at its own size, tinted by `color` (white: as it is).
// Disposing an image never releases its texture: atlases outlive the pictures made from them. An image
// made without a texture (a picture missing from the art) has no size and draws nothing.
class Image : public Quad {
 public:
  explicit Image(TexturePtr texture);

  const TexturePtr& texture() const { return texture_; }
  void setTexture(TexturePtr texture);

  void render(RenderSupport& support, const Matrix& matrix, double alpha) override;

 protected:
  double localWidth() const override { return texture_ ? texture_->width() : 0; }
  double localHeight() const override { return texture_ ? texture_->height() : 0; }

 private:
  TexturePtr texture_;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace zandle::display
