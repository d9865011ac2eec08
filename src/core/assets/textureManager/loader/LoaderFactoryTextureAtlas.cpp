/*
 * Builds the loader for an atlas from two paths, the image's and the XML's.
 */
#include "core/assets/textureManager/loader/LoaderFactoryTextureAtlas.h"

#include "core/assets/textureManager/loader/LoaderArgumentText.h"
#include "core/assets/textureManager/loader/LoaderTextureAtlasFile.h"

namespace zandle::core::assets {

ILoaderPtr LoaderFactoryTextureAtlas::create(const std::string& resourceId, const std::string& path,
                                             const LoaderArgs& args) {
  // A missing or non-text argument gives an empty XML path here, not an error.
  return std::make_shared<LoaderTextureAtlasFile>(fileManager_, textureManager_, resourceId, path,
                                                  LoaderArgumentText::first(args));
}

}  // namespace zandle::core::assets
