/*
 * Builds the loader for a single picture file, passing on the managers the factory was constructed
 * with.
 */
#include "core/assets/textureManager/loader/LoaderFactoryTexture.h"

#include "core/assets/textureManager/loader/LoaderTextureFile.h"
#include "core/assets/textureManager/loader/TextureFileArgument.h"

namespace zandle::core::assets {

ILoaderPtr LoaderFactoryTexture::create(const std::string& resourceId, const std::string& path,
                                        const LoaderArgs& args) {
  // The pointer form of any_cast gives null for another type instead of throwing, so a missing or
  // different argument both end as false.
  const auto* argument = args.empty() ? nullptr : std::any_cast<TextureFileArgument>(&args.front());
  return std::make_shared<LoaderTextureFile>(fileManager_, textureManager_, resourceId, path,
                                             argument ? argument->useVersion : false);
}

}  // namespace zandle::core::assets
