/*
 * Builds a loader for a texture held in memory, accepting its bytes either shared or by value.
 */
#include "core/assets/textureManager/loader/LoaderFactoryTextureBinary.h"

#include "core/assets/fileManager/IFile.h"
#include "core/assets/textureManager/loader/LoaderTextureBinaryFile.h"

namespace zandle::core::assets {

ILoaderPtr LoaderFactoryTextureBinary::create(const std::string& resourceId, const std::string& path,
                                              const LoaderArgs& args) {
  std::shared_ptr<const Bytes> data;
  if (!args.empty()) {
    if (const auto* shared = std::any_cast<std::shared_ptr<const Bytes>>(&args.front())) {
      data = *shared;
    } else if (const auto* bytes = std::any_cast<Bytes>(&args.front())) {
      // By-value bytes are copied once into shared ownership; a shared pointer is taken over
      // without copying them.
      data = std::make_shared<const Bytes>(*bytes);
    }
  }
  // With no argument, or one of another type, data is null here and decode() reports a failure.
  return std::make_shared<LoaderTextureBinaryFile>(textureManager_, resourceId, path, std::move(data));
}

}  // namespace zandle::core::assets
