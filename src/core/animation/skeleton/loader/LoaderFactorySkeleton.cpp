/*
 * Turns the resource manager's positional arguments into a skeleton loader, which does nothing
 * until its load is called.
 */
#include "core/animation/skeleton/loader/LoaderFactorySkeleton.h"

#include "core/animation/skeleton/loader/LoaderSkeleton.h"
#include "core/assets/textureManager/loader/LoaderArgumentText.h"

namespace zandle::core::animation {

assets::ILoaderPtr LoaderFactorySkeleton::create(const std::string& resourceId, const std::string& libraryId,
                                                 const assets::LoaderArgs& args) {
  using assets::LoaderArgumentText;
  // The positions must match the list built in SkeletonManager::createLibraryFromUrls; a changed
  // order there would still compile but load the wrong files.
  return std::make_shared<LoaderSkeleton>(fileManager_, textureManager_, skeletonManager_, resourceId, libraryId,
                                          LoaderArgumentText::at(args, 0), LoaderArgumentText::at(args, 1),
                                          LoaderArgumentText::at(args, 2));
}

}  // namespace zandle::core::animation
