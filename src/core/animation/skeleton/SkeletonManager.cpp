/*
 * Ties library loading to the resource manager and the animation clock to the stage's frames.
 * createLibraryFromUrls returns a resource whose loader, once its files are in, calls
 * createAnimation to store the skeleton and atlas under the library id. removeLibrary undoes that
 * and releases the atlas by the path recorded then. initialize comes first: it registers the
 * loader factory those resources are created with.
 */
#include "core/animation/skeleton/SkeletonManager.h"

#include "core/animation/skeleton/loader/LoaderFactorySkeleton.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/textureManager/ITextureManager.h"

namespace zandle::core::animation {

SkeletonManager::SkeletonManager(std::weak_ptr<platform::NativeStage> stage,
                                 std::shared_ptr<assets::IResourceManager> resourceManager,
                                 std::shared_ptr<assets::IFileManager> fileManager,
                                 std::shared_ptr<assets::ITextureManager> textureManager)
    : stage_(std::move(stage)),
      resourceManager_(std::move(resourceManager)),
      fileManager_(std::move(fileManager)),
      textureManager_(std::move(textureManager)) {}

SkeletonManager::~SkeletonManager() { onEnterFrame_.reset(); }

// The manager must already be owned by a shared_ptr here, or the loader factory and the frame
// listener would get an empty weak pointer. A repeated call forgets the libraries stored so far.
void SkeletonManager::initialize() {
  dictionaryNameTexture_.clear();
  factory_ = SkeletonFactory();
  if (resourceManager_)
    resourceManager_->registeredFactory(
        LoaderFactorySkeleton::ID,
        std::make_shared<LoaderFactorySkeleton>(fileManager_.get(), textureManager_, weak_from_this()));
  if (const auto stage = stage_.lock())
    onEnterFrame_ = platform::ScopedListener(
        stage, platform::Event::ENTER_FRAME,
        platform::makeOwnedListener(weak_from_this(), [](SkeletonManager& self) { self.clock_.advanceTime(-1); }));
}

// Stops the clock and nothing else: stored libraries and the managers are kept until the object
// goes.
void SkeletonManager::destroy() { onEnterFrame_.reset(); }

assets::IResourcePtr SkeletonManager::createLibraryFromUrls(const std::string& libraryId,
                                                            const std::string& pathTextureAtlas,
                                                            const std::string& pathTextureConfig,
                                                            const std::string& pathConfig) {
  // Null without a resource manager, so the caller has to check before loading.
  if (!resourceManager_) return nullptr;
  return resourceManager_->createResource(LoaderFactorySkeleton::ID, libraryId,
                                          {pathTextureAtlas, pathTextureConfig, pathConfig});
}

void SkeletonManager::removeLibrary(const std::string& libraryId) {
  factory_.removeSkeletonData(libraryId);
  factory_.removeTextureAtlas(libraryId);
  const auto found = dictionaryNameTexture_.find(libraryId);
  // An id without a record has no atlas path to release, so the texture manager is left alone.
  if (found == dictionaryNameTexture_.end()) return;
  // Copied out because the erase destroys the string that found refers to.
  const std::string atlasPath = found->second;
  dictionaryNameTexture_.erase(found);
  if (textureManager_) textureManager_->removeTextureAtlas(atlasPath);
}

void SkeletonManager::createAnimation(const std::string& libraryId, std::shared_ptr<display::TextureAtlas> texture,
                                      const std::string& textureName, const std::any&,
                                      const nlohmann::json& configAnimation) {
  // textureName is the atlas image path the texture manager knows the atlas by, which is what
  // removeLibrary needs later.
  dictionaryNameTexture_[libraryId] = textureName;
  factory_.addSkeletonData(libraryId, configAnimation);
  factory_.addTextureAtlas(libraryId, std::move(texture));
}

std::shared_ptr<display::DisplayObject> SkeletonManager::getMovie(const std::string& libraryId,
                                                                  const std::string& movieId) {
  // Nothing is built, so nothing joins the clock.
  return factory_.buildArmature(movieId, libraryId);
}

}  // namespace zandle::core::animation
