/*
 * Makes a binary loader that keeps the default useVersion of true; the extra arguments are
 * ignored.
 */
#include "core/assets/resourceManager/LoaderFactoryBinary.h"

#include "core/assets/resourceManager/LoaderBinaryFile.h"

namespace zandle::core::assets {

ILoaderPtr LoaderFactoryBinary::create(const std::string& resourceId, const std::string& path, const LoaderArgs&) {
  return std::make_shared<LoaderBinaryFile>(fileManager_, resourceId, path);
}

}  // namespace zandle::core::assets
