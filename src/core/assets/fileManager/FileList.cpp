/*
 * Loads a group of files through the file manager and reports one result for them all. `load`
 * gathers the files, watches those not loaded yet and starts them; `waiting_` shrinks with each
 * completion, and the last one sends "complete". The first error empties the list and ends the
 * run. `files_` answers lookups, while `started_` remembers what a failure must unload.
 */
#include "core/assets/fileManager/FileList.h"

#include <algorithm>

#include "core/assets/fileManager/IFileManager.h"
#include "core/common/ErrorLog.h"

namespace zandle::core::assets {

FileList::FileList(IFileManager& fileManager, std::vector<IFileInfoPtr> list, bool cash)
    : fileManager_(fileManager), list_(std::move(list)), cash_(cash) {}

FileList::~FileList() = default;

void FileList::load() {
  unloaded_ = false;
  failed_ = false;
  const std::weak_ptr<FileList> self = std::static_pointer_cast<FileList>(weak_from_this().lock());
  for (const auto& info : list_) {
    auto file = fileManager_.createFileFromFileInfo(info, cash_);
    if (!file) continue;
    // Files that are already loaded are entered too, so lookups find them though nothing waits for
    // them.
    files_[info->name()] = file;
    if (file->isLoaded()) continue;
    // The same file named twice is waited for once.
    if (std::find(waiting_.begin(), waiting_.end(), file.get()) != waiting_.end()) continue;
    Watch& watch = watches_[file.get()];
    // Both listeners are in place before `load` starts the file. They hold this list weakly, so a
    // pending file does not keep it alive.
    watch.complete = platform::ScopedListener(file, platform::Event::COMPLETE,
                                              platform::makeOwnedListener(self, &FileList::handleComplete));
    watch.error = platform::ScopedListener(file, platform::Event::ERROR,
                                           platform::makeOwnedListener(self, &FileList::handleError));
    started_.push_back(file);
    waiting_.push_back(file.get());
    file->load();
  }
  if (waiting_.empty()) dispatchEventType(platform::Event::COMPLETE);
}

bool FileList::isLoaded() const {
  // The flags are needed because failure and `unload` empty `files_`, and `all_of` over an empty
  // map is true.
  if (unloaded_ || failed_) return false;
  return std::all_of(files_.begin(), files_.end(), [](const auto& entry) { return entry.second->isLoaded(); });
}

// Goes by name only: the file returned may still be loading.
IFilePtr FileList::getLoadedFile(const std::string& name) const {
  const auto found = files_.find(name);
  if (found != files_.end()) return found->second;
  ErrorLog::add("file not founded");
  return nullptr;
}

void FileList::handleComplete(platform::Event& event) {
  auto* file = dynamic_cast<IFile*>(event.target());
  const auto at = std::find(waiting_.begin(), waiting_.end(), file);
  if (at == waiting_.end()) return;
  waiting_.erase(at);
  watches_.erase(file);
  if (waiting_.empty()) dispatchEventType(platform::Event::COMPLETE);
}

void FileList::handleError(platform::Event& event) {
  // Listening stops before the files are unloaded, so no further event from them reaches this list
  // and only one error is sent.
  stopListening();
  auto started = std::move(started_);
  started_.clear();
  waiting_.clear();
  files_.clear();
  failed_ = true;
  // Files that were loaded before this list asked for them are not in `started_` and stay as they
  // are.
  for (const auto& file : started) file->unload();
  platform::Event error(platform::Event::ERROR, false, event.data());
  dispatchEvent(error);
}

void FileList::stopListening() { watches_.clear(); }

void FileList::unload() {
  stopListening();
  // Cached files remain in the file manager for other users; uncached ones are unloaded here.
  if (!cash_)
    for (const auto& [name, file] : files_) file->unload();
  started_.clear();
  waiting_.clear();
  files_.clear();
  unloaded_ = true;
}

}  // namespace zandle::core::assets
