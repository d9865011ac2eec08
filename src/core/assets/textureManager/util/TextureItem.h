/*
 * Registry entry for a single texture, which keeps its pointer beside the count, priority and size
 * of Item.
 */
#pragma once

#include "core/assets/textureManager/util/Item.h"
#include "display/Texture.h"

namespace zandle::core::assets {

class TextureItem : public Item {
 public:
  TextureItem(display::TexturePtr texture, int priority, bool atf, std::int64_t size)
      : Item(priority, atf, size), texture(std::move(texture)) {}

  display::TexturePtr texture;
};

}  // namespace zandle::core::assets
