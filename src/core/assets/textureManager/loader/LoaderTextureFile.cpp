/*
 * Loads one image file and registers its bitmap as a texture. load() starts the file through
 * startFile(), whose listeners lead to handleFileLoaded() or handleFileError(), and the creation
 * callback ends a successful load. _file is held only while the file is pending, and both handlers
 * drop the listeners before they act. destroy() also removes the texture from the manager.
 */
#include "core/assets/textureManager/loader/LoaderTextureFile.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/assets/textureManager/loader/TextureLoaderFiles.h"

namespace zandle::core::assets {

LoaderTextureFile::LoaderTextureFile(IFileManager* fileManager, std::weak_ptr<TextureManager> textureManager,
                                     std::string resourceId, std::string path, bool useVersion)
    : Loader(fileManager, std::move(resourceId), std::move(path)),
      _useVersion(useVersion),
      _textureManager(std::move(textureManager)) {}

void LoaderTextureFile::load() {
  const auto manager = _textureManager.lock();
  if (!manager || !_fileManager) return loadError("no texture manager for " + _path);
  if (manager->isTexture(_path)) return loadComplete();
  // An image whatever the extension.
  startFile(TextureLoaderFiles::liveFile(*_fileManager,
                                         std::make_shared<FileInfo>(_path, FileInfo::IMAGE_TYPE, _useVersion)));
}

void LoaderTextureFile::startFile(IFilePtr file) {
  if (!file) return loadError("no file for " + _path);
  _file = std::move(file);
  const auto self = TextureLoaderFiles::weakSelf(*this);
  // Listeners go on before the file starts, so a file that answers inside load() is not missed.
  onComplete_ = platform::ScopedListener(_file, platform::Event::COMPLETE,
                                         platform::makeOwnedListener(self, [](LoaderTextureFile& loader) {
                                           // The local copy keeps the file valid during the
                                           // handler, which resets _file and still reads from its
                                           // argument.
                                           if (auto held = loader._file) loader.handleFileLoaded(held);
                                         }));
  onError_ = platform::ScopedListener(
      _file, platform::Event::ERROR,
      platform::makeOwnedListener(
          self, [](LoaderTextureFile& loader, platform::Event& event) { loader.handleFileError(event.data()); }));
  // Held locally because a handler run inside load() may empty _file while the file is still
  // executing.
  const IFilePtr started = _file;
  started->load();
}

void LoaderTextureFile::stopListening() {
  onComplete_.reset();
  onError_.reset();
}

void LoaderTextureFile::fail(const std::string& reason) {
  stopListening();
  _file.reset();
  loadError(reason);
}

void LoaderTextureFile::handleFileLoaded(const IFilePtr& file) {
  stopListening();
  _progress = 0.4;
  const auto manager = _textureManager.lock();
  if (!manager) return fail("no texture manager for " + _path);
  // The texture may have been registered by another request during the load; a second creation is
  // then skipped.
  if (manager->isTexture(_path)) {
    _file.reset();
    return loadComplete();
  }
  // The bitmap pointer is fetched before the loader's reference to the file is dropped.
  BitmapPtr bitmap = file->bitmap();
  // The file stays in the file manager's cache; the loader lets go of it.
  _file.reset();
  if (!bitmap) return loadError(TextureLoaderFiles::notAPicture(_path));
  const auto self = TextureLoaderFiles::weakSelf(*this);
  // A copy, because destroy() may clear _path before the callback runs and the message still needs
  // the name.
  const std::string path = _path;
  texture_manager::TextureManagerAccess::createTexture(
      *manager, _path, false, std::move(bitmap), std::nullopt, TextureManager::PRIORITY_LOW,
      [self, path](bool created) {
        if (auto loader = self.lock())
          created ? loader->loadComplete() : loader->loadError("error create texture, name = " + path);
      });
}

void LoaderTextureFile::handleFileError(const std::any& reason) {
  stopListening();
  const IFilePtr file = std::move(_file);
  // If the unloaded file stays in the cache, liveFile() replaces it on the next request, so a
  // retry can start afresh.
  if (file) file->unload();
  const auto* text = std::any_cast<std::string>(&reason);
  loadError(text ? *text : "error load file " + _path);
}

void LoaderTextureFile::destroy() {
  stopListening();
  _file.reset();
  if (const auto manager = _textureManager.lock()) {
    // Must run before _path is cleared, as the texture is found by that name. After a first
    // destroy() the path is empty, so a second call removes nothing.
    if (!_path.empty() && manager->isTexture(_path, true)) manager->removeTexture(_path, true);
  }
  _resourceId.clear();
  _path.clear();
  _progress = 0;
  // Without a file manager a later load() ends in an error instead of starting a file.
  _fileManager = nullptr;
}

}  // namespace zandle::core::assets
