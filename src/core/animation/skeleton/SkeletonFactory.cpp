/*
 * Looks up what the loaded libraries left under their ids, giving null for an unknown id, and
 * answers armature requests with a logged error.
 */
#include "core/animation/skeleton/SkeletonFactory.h"

#include "core/common/ErrorLog.h"

namespace zandle::core::animation {

const nlohmann::json* SkeletonFactory::getSkeletonData(const std::string& name) const {
  const auto found = skeletons_.find(name);
  // The pointer leads into the map: it holds until the library is removed or the factory is
  // replaced, and adding other libraries does not move it.
  return found == skeletons_.end() ? nullptr : &found->second;
}

std::shared_ptr<display::TextureAtlas> SkeletonFactory::getTextureAtlas(const std::string& name) const {
  const auto found = atlases_.find(name);
  return found == atlases_.end() ? nullptr : found->second;
}

std::shared_ptr<display::DisplayObject> SkeletonFactory::buildArmature(const std::string& armatureName,
                                                                       const std::string& libraryId) const {
  ErrorLog::add("armature not built, name = " + armatureName + ", library = " + libraryId +
                ": no skeletal-animation runtime in this build");
  return nullptr;
}

}  // namespace zandle::core::animation
