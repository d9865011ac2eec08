/*
 * Uploads an atlas image again into the root texture that the registered atlas already uses.
 * load() requests the image through the base class's startList(), whose listener calls the
 * overridden handleListLoaded(). The upload happens there directly, with no creation request.
 */
#include "core/assets/textureManager/loader/restore/RestoreLoaderTextureAtlasFile.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/assets/textureManager/loader/TextureLoaderFiles.h"
#include "core/common/ErrorLog.h"

namespace zandle::core::assets {

RestoreLoaderTextureAtlasFile::RestoreLoaderTextureAtlasFile(IFileManager* fileManager,
                                                             std::weak_ptr<TextureManager> textureManager,
                                                             std::string resourceId, std::string path,
                                                             std::string pathXml)
    : LoaderTextureAtlasFile(fileManager, std::move(textureManager), std::move(resourceId), std::move(path),
                             std::move(pathXml)) {}

void RestoreLoaderTextureAtlasFile::load() {
  // Only the file manager is required at this point; a missing texture manager is dealt with once
  // the image has arrived.
  if (!_fileManager) return loadError("no file manager for " + _path);
  // The XML is not read again: the atlas keeps its regions.
  startList({std::make_shared<FileInfo>(_path)});
}

void RestoreLoaderTextureAtlasFile::handleListLoaded() {
  stopListening();
  _progress = 0.4;
  const auto list = std::move(_fileList);
  const auto manager = _textureManager.lock();
  // If the atlas or its manager has gone, there is nothing to refill, so the load counts as
  // complete and not as failed.
  if (!manager || !list || !manager->isTextureAtlas(_path)) return loadComplete();
  const TextureAtlasPtr atlas = manager->getTextureAtlas(_path);
  const IFilePtr image = list->getLoadedFile(_path);
  const BitmapPtr bitmap = image ? image->bitmap() : nullptr;
  // Stays empty on success. A missing bitmap and a failed upload both fill it, so they share one
  // report below.
  std::string reason;
  if (!bitmap) {
    reason = TextureLoaderFiles::notAPicture(_path);
  } else {
    // An exception from the upload becomes a load error here instead of escaping into the code
    // that delivered the event.
    try {
      atlas->texture()->root().uploadBitmapData(*bitmap);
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

}  // namespace zandle::core::assets
