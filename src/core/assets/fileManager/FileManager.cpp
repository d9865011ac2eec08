/*
 * Creates file objects from descriptors and caches them by name, so that requests for one name
 * share one object. The descriptor's type selects the class. A cached archive is watched until it
 * has been extracted; its own entry is then replaced by the files inside it, which `getFile` finds
 * like any others. Creating a file does not load it.
 */
#include "core/assets/fileManager/FileManager.h"

#include "core/assets/fileManager/FileImage.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/FileList.h"
#include "core/assets/fileManager/FileZip.h"
#include "core/common/ErrorLog.h"

namespace zandle::core::assets {

FileManager::FileManager() = default;

FileManager::~FileManager() { destroy(); }

void FileManager::initialize() {
  files_.clear();
  // Any root path set earlier is lost, so it is set after this call.
  rootPath_.clear();
}

void FileManager::destroy() {
  // Archives may outlive the manager in other hands; they must not call back into it.
  extractWatches_.clear();
  files_.clear();
}

void FileManager::stopWatching(IFile& file) { extractWatches_.erase(&file); }

IFilePtr FileManager::createFileFromFileInfo(IFileInfoPtr file, bool cache, bool useRootPath) {
  if (!file) {
    ErrorLog::add("file == null");
    return nullptr;
  }
  // A cached file is returned even when `cache` is false, and the descriptor passed in is then
  // left without the root path.
  if (auto cached = files_.find(file->name()); cached != files_.end()) return cached->second;
  // Changes the caller's descriptor itself; its name, the cache key, stays the same.
  if (useRootPath) file->addRootPath(rootPath_);

  IFilePtr made;
  switch (file->type()) {
    case FileInfo::IMAGE_TYPE:
      made = std::make_shared<FileImage>(file);
      break;
    case FileInfo::ZIP_TYPE:
      made = std::make_shared<FileZip>(file);
      break;
    default:
      made = std::make_shared<FileBinary>(file);
  }
  // An uncached archive is not watched, so its entries are not registered here.
  if (!cache) return made;
  files_[file->name()] = made;
  if (file->type() == FileInfo::ZIP_TYPE)
    extractWatches_[made.get()] =
        platform::ScopedListener(made, FileZip::EXTRACTED, platform::makeListener([this](platform::Event& event) {
                                   if (auto* archive = dynamic_cast<FileZip*>(event.target()))
                                     registerEntries(*archive);
                                 }));
  return made;
}

void FileManager::registerEntries(FileZip& archive) {
  // Registration happens once per watch.
  stopWatching(archive);
  // An unloaded archive has lost its descriptor, and with it the name to look up.
  if (!archive.file()) return;
  const auto cached = files_.find(archive.file()->name());
  // The name may have been removed or given to another file since; the entries are then not
  // registered.
  if (cached == files_.end() || cached->second.get() != &archive) return;
  // Keep the archive alive while its own key goes.
  const IFilePtr keep = cached->second;
  files_.erase(cached);
  for (const auto& [key, entry] : archive.files()) {
    // The file already cached wins: if "a.xml" exists, the archive's "a.xml" is logged and
    // skipped.
    auto [slot, added] = files_.try_emplace(key, entry);
    if (!added) ErrorLog::add("zip entry " + key + " not registered: a file of that name is cached already");
  }
}

std::shared_ptr<FileList> FileManager::createFilesFromFileInfoList(std::vector<IFileInfoPtr> list, bool cash) {
  return std::make_shared<FileList>(*this, std::move(list), cash);
}

// True as soon as the file is cached, even while it is still loading.
bool FileManager::isLoadedFile(const std::string& name) const { return files_.contains(name); }

IFilePtr FileManager::getFile(const std::string& name) const {
  const auto found = files_.find(name);
  return found == files_.end() ? nullptr : found->second;
}

IFileInfoPtr FileManager::createFileInfo(const std::string& path) { return std::make_shared<FileInfo>(path); }

bool FileManager::removeFile(const std::string& fileName) {
  const auto found = files_.find(fileName);
  if (found == files_.end()) return false;
  // Holds the file through `unload` and the erase, whoever else has released it.
  const IFilePtr file = found->second;
  stopWatching(*file);
  file->unload();
  // Erased by name, which stays valid even if the map changed during `unload`.
  files_.erase(fileName);
  return true;
}

}  // namespace zandle::core::assets
