#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/assets/fileManager/FileList.h"
#include "core/assets/resourceManager/IResourceFactory.h"
#include "core/assets/resourceManager/Loader.h"
#include "display/TextureAtlas.h"
#include "platform/ScopedListener.h"

namespace zandle::core::assets {
class ITextureManager;
}

namespace zandle::core::animation {

class ISkeletonManager;

// Loads one animation library: its two descriptions as a file list and its atlas through the texture
// manager, in either order; builds once both have arrived. Any failure, a description that does not
// parse included, fails the loader.
class LoaderSkeleton : public assets::Loader {
 public:
  LoaderSkeleton(assets::IFileManager* fileManager, std::weak_ptr<assets::ITextureManager> textureManager,
                 std::weak_ptr<ISkeletonManager> skeletonManager, std::string resourceId, std::string libraryId,
                 std::string pathTextureAtlas, std::string pathTextureConfig, std::string pathConfig);

  void load() override;

 private:
  void handleListComplete();
  void handleAtlasComplete();
  void fail(const std::string& reason);
  void build();
  void stopListening();

  std::weak_ptr<assets::ITextureManager> textureManager_;
  std::weak_ptr<ISkeletonManager> skeletonManager_;
  std::string _pathTextureAtlas;
  std::string _pathTextureConfig;
  std::string _pathConfig;
  std::shared_ptr<assets::FileList> fileList_;
  assets::IResourcePtr atlasResource_;
  std::shared_ptr<display::TextureAtlas> atlas_;
  bool listLoaded_ = false;
  bool started_ = false;
  bool finished_ = false;
  platform::ScopedListener onListComplete_, onListError_, onAtlasComplete_, onAtlasError_;
};

}  // namespace zandle::core::animation
