/*
 * Makes a string loader that keeps the default useVersion of true; the extra arguments are
 * ignored.
 */
#include "core/assets/resourceManager/LoaderFactoryString.h"

#include "core/assets/resourceManager/LoaderStringFile.h"

namespace zandle::core::assets {

ILoaderPtr LoaderFactoryString::create(const std::string& resourceId, const std::string& path, const LoaderArgs&) {
  return std::make_shared<LoaderStringFile>(fileManager_, resourceId, path);
}

}  // namespace zandle::core::assets
