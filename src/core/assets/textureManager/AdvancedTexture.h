#pragma once

#include "core/assets/fileManager/IFile.h"
#include "display/Texture.h"

namespace zandle::core::assets {

// The texture factories the manager creates with.
class AdvancedTexture {
 public:
  // A root texture of the bitmap's exact size; throws without a rendering context.
  static display::TexturePtr fromBitmapData(const platform::Bitmap& data);
  // Compressed texture data has no decoder in this build: always throws, with a clear reason.
  static display::TexturePtr fromAtfData(const Bytes& data);
};

}  // namespace zandle::core::assets
