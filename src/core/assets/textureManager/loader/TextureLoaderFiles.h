#pragma once

#include <memory>
#include <string>

#include "core/assets/fileManager/IFile.h"
#include "core/assets/fileManager/IFileManager.h"

namespace zandle::core::assets {

// What the texture loaders need of the file layer beyond the file manager's own operations.
class TextureLoaderFiles {
 public:
  // The cached file of the descriptor's name, or a new one. A cached file that was unloaded would
  // only answer "error", so it is replaced in the cache with a fresh file of the name.
  static IFilePtr liveFile(IFileManager& fileManager, const IFileInfoPtr& info, bool cache = true) {
    IFilePtr file = fileManager.createFileFromFileInfo(info, cache);
    if (file && !file->file()) {
      if (fileManager.getFile(info->name()) == file) fileManager.removeFile(info->name());
      file = fileManager.createFileFromFileInfo(info, cache);
    }
    return file;
  }

  // The reason a loaded image file gives no picture: only a decoded bitmap becomes a texture.
  static std::string notAPicture(const std::string& name) {
    return "not a decoded picture: " + name + " (only PNG, JPEG and GIF images with a lower-case extension are read)";
  }

  // A loader's strong self as its own type, for weak guards and owned listeners.
  template <class T>
  static std::weak_ptr<T> weakSelf(T& self) {
    return std::static_pointer_cast<T>(self.shared_from_this());
  }
};

}  // namespace zandle::core::assets
