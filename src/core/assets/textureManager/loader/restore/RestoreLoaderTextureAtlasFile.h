#pragma once

#include "core/assets/textureManager/loader/LoaderTextureAtlasFile.h"

namespace zandle::core::assets {

// Reloads the pixels of a registered atlas after a lost context: the image alone, uploaded into the
// same root, so every region stays valid.
class RestoreLoaderTextureAtlasFile : public LoaderTextureAtlasFile {
 public:
  RestoreLoaderTextureAtlasFile(IFileManager* fileManager, std::weak_ptr<TextureManager> textureManager,
                                std::string resourceId, std::string path, std::string pathXml);

  void load() override;

 protected:
  void handleListLoaded() override;
};

}  // namespace zandle::core::assets
