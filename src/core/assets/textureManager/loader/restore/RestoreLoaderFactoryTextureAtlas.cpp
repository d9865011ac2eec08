/*
 * Creates the loader that refills a registered atlas from its image.
 */
#include "core/assets/textureManager/loader/restore/RestoreLoaderFactoryTextureAtlas.h"

#include "core/assets/textureManager/loader/LoaderArgumentText.h"
#include "core/assets/textureManager/loader/restore/RestoreLoaderTextureAtlasFile.h"

namespace zandle::core::assets {

ILoaderPtr RestoreLoaderFactoryTextureAtlas::create(const std::string& resourceId, const std::string& path,
                                                    const LoaderArgs& args) {
  // The first argument's text is passed as the XML path, which the base class stores but the
  // restoring load() does not request.
  return std::make_shared<RestoreLoaderTextureAtlasFile>(fileManager_, textureManager_, resourceId, path,
                                                         LoaderArgumentText::first(args));
}

}  // namespace zandle::core::assets
