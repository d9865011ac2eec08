#pragma once

namespace zandle::core::assets {

// The argument of a texture-file resource: whether its request carries the assets version.
struct TextureFileArgument {
  bool useVersion = true;
};

}  // namespace zandle::core::assets
