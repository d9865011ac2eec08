#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/assets/fileManager/FileList.h"
#include "core/assets/resourceManager/Loader.h"
#include "platform/ScopedListener.h"

namespace zandle::core::assets {

class TextureManager;

// Loads an atlas image and its XML description; completes once the atlas is registered. Unloading
// its resource leaves the atlas registered.
class LoaderTextureAtlasFile : public Loader {
 public:
  LoaderTextureAtlasFile(IFileManager* fileManager, std::weak_ptr<TextureManager> textureManager,
                         std::string resourceId, std::string path, std::string pathXml);

  void load() override;

 protected:
  void startList(std::vector<IFileInfoPtr> files);
  virtual void handleListLoaded();
  void handleListError(const std::any& reason);
  void stopListening();

  std::shared_ptr<FileList> _fileList;
  std::weak_ptr<TextureManager> _textureManager;
  std::string _pathXml;

 private:
  platform::ScopedListener onComplete_;
  platform::ScopedListener onError_;
};

}  // namespace zandle::core::assets
