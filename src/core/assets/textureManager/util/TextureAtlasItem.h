/*
 * Registry entry for an atlas, which shares ownership of the atlas and adds it to the count,
 * priority and size kept by Item.
 */
#pragma once

#include <memory>

#include "core/assets/textureManager/util/Item.h"
#include "display/TextureAtlas.h"

namespace zandle::core::assets {

class TextureAtlasItem : public Item {
 public:
  TextureAtlasItem(std::shared_ptr<display::TextureAtlas> atlas, int priority, bool atf, std::int64_t size)
      : Item(priority, atf, size), atlas(std::move(atlas)) {}

  std::shared_ptr<display::TextureAtlas> atlas;
};

}  // namespace zandle::core::assets
