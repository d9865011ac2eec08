/*
 * Turns a letter into a finished TileView, passing on the manager, atlas and scale stored at
 * construction.
 */
#include "game/gameplay/tile/TileViewFactory.h"

#include "game/gameplay/tile/TileView.h"
#include "setting/AssetsHelper.h"

namespace zandle::game {

TileViewFactory::TileViewFactory(std::shared_ptr<core::assets::ITextureManager> textureManager, int texturesSetIndex)
    : textureManager_(std::move(textureManager)), f_(texturesSetIndex) {
  // Without a manager gameAtlas_ stays null, and createTileView hands that null to the views.
  if (textureManager_)
    gameAtlas_ = textureManager_->getTextureAtlas(
        setting::AssetsHelper::getTexturePath(setting::AssetsHelper::ATLAS_GAMEPANEL_GRAPHIC));
}

std::shared_ptr<ITileView> TileViewFactory::createTileView(const std::string& letter) {
  return core::game::BaseTouchableGameObjectView::create<TileView>(textureManager_, gameAtlas_, letter, f_);
}

}  // namespace zandle::game
