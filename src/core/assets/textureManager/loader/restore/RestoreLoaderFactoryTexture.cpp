/*
 * Creates the loader that refills a registered texture from the file at its path; the request's
 * arguments are ignored.
 */
#include "core/assets/textureManager/loader/restore/RestoreLoaderFactoryTexture.h"

#include "core/assets/textureManager/loader/restore/RestoreLoaderTextureFile.h"

namespace zandle::core::assets {

ILoaderPtr RestoreLoaderFactoryTexture::create(const std::string& resourceId, const std::string& path,
                                               const LoaderArgs&) {
  return std::make_shared<RestoreLoaderTextureFile>(fileManager_, textureManager_, resourceId, path);
}

}  // namespace zandle::core::assets
