/*
 * Loads an atlas image and its XML text as one file list, then asks the texture manager to build
 * the atlas from both. load() starts the list through startList(), whose listeners lead to
 * handleListLoaded() or handleListError(); both drop the listeners first and take the list out of
 * _fileList. The load ends when the creation callback reports back, or earlier on an error or when
 * the atlas is already registered.
 */
#include "core/assets/textureManager/loader/LoaderTextureAtlasFile.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/assets/textureManager/loader/TextureLoaderFiles.h"

namespace zandle::core::assets {

LoaderTextureAtlasFile::LoaderTextureAtlasFile(IFileManager* fileManager, std::weak_ptr<TextureManager> textureManager,
                                               std::string resourceId, std::string path, std::string pathXml)
    : Loader(fileManager, std::move(resourceId), std::move(path)),
      _textureManager(std::move(textureManager)),
      _pathXml(std::move(pathXml)) {}

void LoaderTextureAtlasFile::load() {
  const auto manager = _textureManager.lock();
  if (!manager || !_fileManager) return loadError("no texture manager for " + _path);
  // An atlas that is already registered completes the load without reading either file.
  if (manager->isTextureAtlas(_path)) return loadComplete();
  startList({std::make_shared<FileInfo>(_path), std::make_shared<FileInfo>(_pathXml, FileInfo::STRING_TYPE)});
}

void LoaderTextureAtlasFile::startList(std::vector<IFileInfoPtr> files) {
  _fileList = _fileManager->createFilesFromFileInfoList(std::move(files), false);
  const auto self = TextureLoaderFiles::weakSelf(*this);
  // Both listeners are attached before the list starts, so a result delivered inside load() is
  // still heard.
  onComplete_ = platform::ScopedListener(
      _fileList, platform::Event::COMPLETE,
      platform::makeOwnedListener(self, [](LoaderTextureAtlasFile& loader) { loader.handleListLoaded(); }));
  onError_ = platform::ScopedListener(
      _fileList, platform::Event::ERROR,
      platform::makeOwnedListener(
          self, [](LoaderTextureAtlasFile& loader, platform::Event& event) { loader.handleListError(event.data()); }));
  // The local copy keeps the list alive during its own load(), because a handler run from inside
  // that call moves _fileList away.
  const auto list = _fileList;
  list->load();
}

void LoaderTextureAtlasFile::stopListening() {
  onComplete_.reset();
  onError_.reset();
}

void LoaderTextureAtlasFile::handleListLoaded() {
  stopListening();
  _progress = 0.4;
  const auto list = std::move(_fileList);
  const auto manager = _textureManager.lock();
  if (!manager || !list) return loadError("no texture manager for " + _path);
  // Checked a second time, since another request may have registered the atlas while the files
  // were loading.
  if (manager->isTextureAtlas(_path)) return loadComplete();
  const IFilePtr image = list->getLoadedFile(_path);
  const IFilePtr xml = list->getLoadedFile(_pathXml);
  BitmapPtr bitmap = image ? image->bitmap() : nullptr;
  if (!bitmap) return loadError(TextureLoaderFiles::notAPicture(_path));
  const std::string* config = xml ? xml->text() : nullptr;
  if (!config) return loadError("no atlas description text: " + _pathXml);
  // The callback gets a weak pointer, so a pending creation does not keep the loader alive and its
  // result is ignored once the loader is gone.
  const auto self = TextureLoaderFiles::weakSelf(*this);
  const std::string path = _path;
  // The bitmap is the file's own; the list (and with it the file) is let go without unloading, so the
  // creation request holds the only reference.
  texture_manager::TextureManagerAccess::createTexture(
      *manager, _path, true, std::move(bitmap), *config, TextureManager::PRIORITY_LOW, [self, path](bool created) {
        if (auto loader = self.lock())
          created ? loader->loadComplete() : loader->loadError("error create texture, name = " + path);
      });
}

void LoaderTextureAtlasFile::handleListError(const std::any& reason) {
  stopListening();
  // A failed list is unloaded, whereas a loaded one is simply released.
  if (const auto list = std::move(_fileList)) list->unload();
  // Only a std::string payload serves as the reason; another type or an empty value gives the
  // general text below.
  const auto* text = std::any_cast<std::string>(&reason);
  loadError(text ? *text : "error load atlas " + _path);
}

}  // namespace zandle::core::assets
