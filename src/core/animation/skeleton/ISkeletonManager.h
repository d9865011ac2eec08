#pragma once

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/IService.h"
#include "core/assets/resourceManager/IResourceFactory.h"
#include "display/DisplayObject.h"
#include "display/TextureAtlas.h"

namespace zandle::core::animation {

// Loads animation libraries (an atlas and a skeleton description) and builds armatures from them.
class ISkeletonManager : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.animation.skeleton.ISkeletonManager";

  virtual void initialize() = 0;
  virtual void destroy() = 0;
  // A resource to load (not started) that brings the library in under its id.
  virtual assets::IResourcePtr createLibraryFromUrls(const std::string& libraryId, const std::string& pathTextureAtlas,
                                                     const std::string& pathTextureConfig,
                                                     const std::string& pathConfig) = 0;
  virtual void removeLibrary(const std::string& libraryId) = 0;
  // `configAtlas` is the parsed atlas description (an XML document or JSON); the atlas already holds
  // its regions, so it is not read.
  virtual void createAnimation(const std::string& libraryId, std::shared_ptr<display::TextureAtlas> texture,
                               const std::string& textureName, const std::any& configAtlas,
                               const nlohmann::json& configAnimation) = 0;
  // The armature named `movieId`, added to the shared clock; none when it cannot be built.
  virtual std::shared_ptr<display::DisplayObject> getMovie(const std::string& libraryId,
                                                           const std::string& movieId) = 0;
};

}  // namespace zandle::core::animation
