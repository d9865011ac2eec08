/*
 * Uploads a texture's image again into the root of the registered texture, so the registry entry
 * stays as it is. load() starts the file with the base class's startFile(), and its listeners
 * reach the two handlers overridden here. Unlike a first load, it does not stop early for a
 * registered name, since that is the case it serves.
 */
#include "core/assets/textureManager/loader/restore/RestoreLoaderTextureFile.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/assets/textureManager/loader/TextureLoaderFiles.h"
#include "core/common/ErrorLog.h"

namespace zandle::core::assets {

RestoreLoaderTextureFile::RestoreLoaderTextureFile(IFileManager* fileManager,
                                                   std::weak_ptr<TextureManager> textureManager, std::string resourceId,
                                                   std::string path)
    : LoaderTextureFile(fileManager, std::move(textureManager), std::move(resourceId), std::move(path), true) {}

void RestoreLoaderTextureFile::load() {
  if (!_fileManager) return loadError("no file manager for " + _path);
  // The file cached by the first load comes back with its own settings; a texture made from bytes
  // finds a file at its registry name, or fails.
  startFile(TextureLoaderFiles::liveFile(*_fileManager, std::make_shared<FileInfo>(_path)));
}

void RestoreLoaderTextureFile::handleFileLoaded(const IFilePtr& file) {
  stopListening();
  _progress = 0.4;
  // The caller still holds the file behind the parameter, so its bitmap can be read after this
  // reset.
  _file.reset();
  const auto manager = _textureManager.lock();
  // The entry went meanwhile: nothing to upload.
  if (!manager || !manager->isTexture(_path)) return loadComplete();
  const display::TexturePtr texture = manager->getTexture(_path);
  const BitmapPtr bitmap = file->bitmap();
  // Empty means the upload went through. For a path "a.png" and an exception text "lost", it
  // becomes "cannot upload a.png: lost".
  std::string reason;
  if (!bitmap) {
    reason = TextureLoaderFiles::notAPicture(_path);
  } else {
    try {
      texture->root().uploadBitmapData(*bitmap);
    } catch (const std::exception& error) {
      reason = std::string("cannot upload ") + _path + ": " + error.what();
    }
  }
  if (!reason.empty()) {
    ErrorLog::add("error restore texture, name = " + _path);
    return loadError(reason);
  }
  loadComplete();
}

// Adds a log entry naming the texture, then leaves it to the base class to stop listening, unload
// the file and fail the loader.
void RestoreLoaderTextureFile::handleFileError(const std::any& reason) {
  ErrorLog::add("error restore texture, name = " + _path);
  LoaderTextureFile::handleFileError(reason);
}

}  // namespace zandle::core::assets
