/*
 * Passes bitmaps straight to display::Texture and rejects ATF input with a std::runtime_error,
 * without reading its bytes.
 */
#include "core/assets/textureManager/AdvancedTexture.h"

#include <stdexcept>

namespace zandle::core::assets {

display::TexturePtr AdvancedTexture::fromBitmapData(const platform::Bitmap& data) {
  return display::Texture::fromBitmapData(data);
}

display::TexturePtr AdvancedTexture::fromAtfData(const Bytes&) {
  throw std::runtime_error("ATF texture data is not supported in this build");
}

}  // namespace zandle::core::assets
