#pragma once

#include "core/assets/textureManager/loader/LoaderTextureFile.h"

namespace zandle::core::assets {

// Reloads the pixels of a registered texture after a lost context, from the file at its name.
class RestoreLoaderTextureFile : public LoaderTextureFile {
 public:
  RestoreLoaderTextureFile(IFileManager* fileManager, std::weak_ptr<TextureManager> textureManager,
                           std::string resourceId, std::string path);

  void load() override;

 protected:
  void handleFileLoaded(const IFilePtr& file) override;
  void handleFileError(const std::any& reason) override;
};

}  // namespace zandle::core::assets
