#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/assets/fileManager/IFile.h"
#include "core/assets/resourceManager/Loader.h"
#include "platform/ScopedListener.h"

namespace zandle::core::assets {

class TextureManager;

// Loads an image file as a texture; completes once the texture is registered and can be fetched.
// Unloading its resource disposes the texture by force.
class LoaderTextureFile : public Loader {
 public:
  LoaderTextureFile(IFileManager* fileManager, std::weak_ptr<TextureManager> textureManager, std::string resourceId,
                    std::string path, bool useVersion);

  void load() override;
  void destroy() override;

 protected:
  // Starts the file and listens to it.
  void startFile(IFilePtr file);
  virtual void handleFileLoaded(const IFilePtr& file);
  virtual void handleFileError(const std::any& reason);
  void stopListening();
  // Fails the loader with the reason; the file is let go.
  void fail(const std::string& reason);

  bool _useVersion;
  IFilePtr _file;
  std::weak_ptr<TextureManager> _textureManager;

 private:
  platform::ScopedListener onComplete_;
  platform::ScopedListener onError_;
};

}  // namespace zandle::core::assets
