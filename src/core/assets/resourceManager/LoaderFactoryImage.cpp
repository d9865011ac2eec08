/*
 * Makes image loaders in two forms that differ only in the useVersion flag.
 */
#include "core/assets/resourceManager/LoaderFactoryImage.h"

#include "core/assets/resourceManager/LoaderImageFile.h"

namespace zandle::core::assets {

// Leaves useVersion at its default of true; the extra arguments are ignored here and in
// createUnversioned.
ILoaderPtr LoaderFactoryImage::create(const std::string& resourceId, const std::string& path, const LoaderArgs&) {
  return std::make_shared<LoaderImageFile>(fileManager_, resourceId, path);
}

ILoaderPtr LoaderFactoryImage::createUnversioned(const std::string& resourceId, const std::string& path,
                                                 const LoaderArgs&) {
  return std::make_shared<LoaderImageFile>(fileManager_, resourceId, path, false);
}

}  // namespace zandle::core::assets
