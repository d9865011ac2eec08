#pragma once

#include <memory>

#include "core/assets/resourceManager/ILoaderFactory.h"

namespace zandle::core::assets {
class IFileManager;
class ITextureManager;
}  // namespace zandle::core::assets

namespace zandle::core::animation {

class ISkeletonManager;

// Held by the resource manager, which the texture manager holds: it keeps both managers weakly.
class LoaderFactorySkeleton : public assets::ILoaderFactory {
 public:
  static constexpr const char* ID = "LoaderFactorySkeleton";

  LoaderFactorySkeleton(assets::IFileManager* fileManager, std::weak_ptr<assets::ITextureManager> textureManager,
                        std::weak_ptr<ISkeletonManager> skeletonManager)
      : fileManager_(fileManager),
        textureManager_(std::move(textureManager)),
        skeletonManager_(std::move(skeletonManager)) {}
  // The arguments: the atlas image path, the atlas description path, the skeleton description path.
  assets::ILoaderPtr create(const std::string& resourceId, const std::string& libraryId,
                            const assets::LoaderArgs& args = {}) override;

 private:
  assets::IFileManager* fileManager_;
  std::weak_ptr<assets::ITextureManager> textureManager_;
  std::weak_ptr<ISkeletonManager> skeletonManager_;
};

}  // namespace zandle::core::animation
