/*
 * Declares the manager that joins three parts: the factory holding library data, the clock, and a
 * map from library id to atlas path. Loaders reach it through a weak pointer, so a load in
 * progress does not keep it alive.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/animation/skeleton/ISkeletonManager.h"
#include "core/animation/skeleton/SkeletonClock.h"
#include "core/animation/skeleton/SkeletonFactory.h"
#include "platform/NativeStage.h"
#include "platform/ScopedListener.h"

namespace zandle::core::assets {
class IResourceManager;
class IFileManager;
class ITextureManager;
}  // namespace zandle::core::assets

namespace zandle::core::animation {

// Made with std::make_shared. Holds the native stage weakly: the stage owns the root object that owns
// the application and, through it, this manager.
class SkeletonManager : public ISkeletonManager, public std::enable_shared_from_this<SkeletonManager> {
 public:
  SkeletonManager(std::weak_ptr<platform::NativeStage> stage, std::shared_ptr<assets::IResourceManager> resourceManager,
                  std::shared_ptr<assets::IFileManager> fileManager,
                  std::shared_ptr<assets::ITextureManager> textureManager);
  ~SkeletonManager() override;

  // Call before createLibraryFromUrls, since it registers the loader factory by id.
  void initialize() override;
  void destroy() override;
  assets::IResourcePtr createLibraryFromUrls(const std::string& libraryId, const std::string& pathTextureAtlas,
                                             const std::string& pathTextureConfig,
                                             const std::string& pathConfig) override;
  void removeLibrary(const std::string& libraryId) override;
  void createAnimation(const std::string& libraryId, std::shared_ptr<display::TextureAtlas> texture,
                       const std::string& textureName, const std::any& configAtlas,
                       const nlohmann::json& configAnimation) override;
  // Null in this build, after the factory has logged the armature and library names.
  std::shared_ptr<display::DisplayObject> getMovie(const std::string& libraryId, const std::string& movieId) override;

  // The clock and factory are given out read-only and by reference, so neither may be used after
  // the manager is gone.
  const SkeletonClock& clock() const { return clock_; }
  const SkeletonFactory& factory() const { return factory_; }

 private:
  std::weak_ptr<platform::NativeStage> stage_;
  // May be null: createLibraryFromUrls then returns null, and initialize registers no factory.
  std::shared_ptr<assets::IResourceManager> resourceManager_;
  std::shared_ptr<assets::IFileManager> fileManager_;
  // May be null: removeLibrary then drops its own data and skips the atlas release.
  std::shared_ptr<assets::ITextureManager> textureManager_;
  SkeletonFactory factory_;
  SkeletonClock clock_;
  // Library id to atlas image path. A library "hero" loaded from "hero.png" gives "hero" ->
  // "hero.png", and removing "hero" releases the atlas under "hero.png".
  std::unordered_map<std::string, std::string> dictionaryNameTexture_;
  // Declared last, so it goes before the clock its callback advances.
  platform::ScopedListener onEnterFrame_;
};

}  // namespace zandle::core::animation
