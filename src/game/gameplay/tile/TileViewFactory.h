#pragma once

#include <memory>
#include <string>

#include "core/assets/textureManager/ITextureManager.h"
#include "game/gameplay/board/ITileViewFactory.h"

namespace zandle::game {

// Makes the board's tile views. The game atlas is taken once, here, and shared by every view.
class TileViewFactory : public ITileViewFactory {
 public:
  TileViewFactory(std::shared_ptr<core::assets::ITextureManager> textureManager, int texturesSetIndex);

  std::shared_ptr<ITileView> createTileView(const std::string& letter) override;

 private:
  std::shared_ptr<core::assets::ITextureManager> textureManager_;
  int f_;
  std::shared_ptr<display::TextureAtlas> gameAtlas_;
};

}  // namespace zandle::game
