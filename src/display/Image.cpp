/*
 * Draws a texture as one quad of the texture's own size, tinted by the inherited colour; an image
 * may be built without a texture, but setTexture refuses an empty one.
 */
#include "display/Image.h"

#include <stdexcept>

#include "display/RenderSupport.h"

namespace zandle::display {

Image::Image(TexturePtr texture) : Quad(0, 0), texture_(std::move(texture)) {}

void Image::setTexture(TexturePtr texture) {
  if (!texture) throw std::invalid_argument("An image needs a texture");
  texture_ = std::move(texture);
}

void Image::render(RenderSupport& support, const Matrix& matrix, double alpha) {
  if (!texture_) return;
  support.drawQuad(texture_.get(), matrix, texture_->width(), texture_->height(), color(), alpha);
}

}  // namespace zandle::display
