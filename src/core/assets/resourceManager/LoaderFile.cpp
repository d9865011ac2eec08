/*
 * Runs one file request at a time: load obtains a file, listens to it and starts it, and the
 * outcome goes either through takeContent to loadComplete or to loadError. A set file_ marks a
 * request under way, and both handlers empty it, so load can run again afterwards.
 */
#include "core/assets/resourceManager/LoaderFile.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/IFileManager.h"

namespace zandle::core::assets {

LoaderFile::LoaderFile(IFileManager* fileManager, std::string resourceId, std::string path, int fileType, bool cache,
                       bool useVersion)
    : Loader(fileManager, std::move(resourceId), std::move(path)),
      fileType_(fileType),
      cache_(cache),
      useVersion_(useVersion) {}

LoaderFile::~LoaderFile() { stopListening(); }

void LoaderFile::load() {
  if (file_ || !_fileManager) return;
  file_ = _fileManager->createFileFromFileInfo(std::make_shared<FileInfo>(_path, fileType_, useVersion_), cache_);
  if (!file_) return loadError("no file for " + _path);
  const auto self = platform::weakSelf(*this);
  // Both listeners are in place before the file starts, so an outcome sent from inside
  // file_->load() is still heard.
  complete_ = platform::ScopedListener(file_, platform::Event::COMPLETE,
                                       platform::makeOwnedListener(self, &LoaderFile::handleComplete));
  error_ = platform::ScopedListener(file_, platform::Event::ERROR,
                                    platform::makeOwnedListener(self, [](LoaderFile& loader, platform::Event& event) {
                                      loader.handleError(event.data());
                                    }));
  file_->load();
}

void LoaderFile::stopListening() {
  complete_.reset();
  error_.reset();
}

void LoaderFile::handleComplete() {
  stopListening();
  // The local pointer keeps the file alive while takeContent copies from it.
  const IFilePtr file = std::move(file_);
  takeContent(*file);
  loadComplete();
}

void LoaderFile::handleError(const std::any& reason) {
  stopListening();
  const IFilePtr file = std::move(file_);
  file->unload();
  // The pointer form of any_cast gives null for another type instead of throwing; such a reason
  // becomes an empty string.
  const auto* text = std::any_cast<std::string>(&reason);
  loadError(text ? *text : std::string());
}

void LoaderFile::destroy() {
  stopListening();
  file_.reset();
}

}  // namespace zandle::core::assets
