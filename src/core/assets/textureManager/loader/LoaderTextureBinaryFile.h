#pragma once

#include <memory>
#include <string>

#include "core/assets/fileManager/IFile.h"
#include "core/assets/resourceManager/Loader.h"

namespace zandle::core::assets {

class TextureManager;

// A texture from the bytes of an encoded image held in memory, decoded on a later turn.
class LoaderTextureBinaryFile : public Loader {
 public:
  LoaderTextureBinaryFile(std::weak_ptr<TextureManager> textureManager, std::string resourceId, std::string path,
                          std::shared_ptr<const Bytes> data);

  void load() override;

 private:
  void decode();

  std::shared_ptr<const Bytes> _data;
  std::weak_ptr<TextureManager> _textureManager;
  bool started_ = false;
};

}  // namespace zandle::core::assets
