#include "core/assets/fileManager/FileList.h"

#include <algorithm>

#include "core/assets/fileManager/IFileManager.h"
#include "core/common/ErrorLog.h"

namespace zandle::core::assets {

FileList::FileList(IFileManager& fileManager, std::vector<IFileInfoPtr> list, bool cash)
    : fileManager_(fileManager), list_(std::move(list)), cash_(cash) {
  onComplete_ = platform::makeListener([this](platform::Event& event) { handleComplete(event); });
  onError_ = platform::makeListener([this](platform::Event& event) { handleError(event); });
}

FileList::~FileList() { stopListening(); }

void FileList::load() {
  unloaded_ = false;
  for (const auto& info : list_) {
    auto file = fileManager_.createFileFromFileInfo(info, cash_);
    if (!file) continue;
    files_[info->name()] = file;
    if (file->isLoaded()) continue;
    // The same file named twice is waited for once.
    if (std::find(waiting_.begin(), waiting_.end(), file.get()) != waiting_.end()) continue;
    file->addEventListener(platform::Event::COMPLETE, onComplete_);
    file->addEventListener(platform::Event::ERROR, onError_);
    started_.push_back(file);
    waiting_.push_back(file.get());
    file->load();
  }
  if (waiting_.empty()) dispatchEventType(platform::Event::COMPLETE);
}

bool FileList::isLoaded() const {
  if (unloaded_) return false;
  return std::all_of(files_.begin(), files_.end(), [](const auto& entry) { return entry.second->isLoaded(); });
}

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
  file->removeEventListener(platform::Event::COMPLETE, onComplete_);
  file->removeEventListener(platform::Event::ERROR, onError_);
  if (waiting_.empty()) dispatchEventType(platform::Event::COMPLETE);
}

void FileList::handleError(platform::Event& event) {
  stopListening();
  auto started = std::move(started_);
  started_.clear();
  waiting_.clear();
  files_.clear();
  for (const auto& file : started) file->unload();
  platform::Event error(platform::Event::ERROR, false, event.data());
  dispatchEvent(error);
}

void FileList::stopListening() {
  for (const auto& file : started_) {
    file->removeEventListener(platform::Event::COMPLETE, onComplete_);
    file->removeEventListener(platform::Event::ERROR, onError_);
  }
}

void FileList::unload() {
  stopListening();
  if (!cash_)
    for (const auto& [name, file] : files_) file->unload();
  started_.clear();
  waiting_.clear();
  files_.clear();
  unloaded_ = true;
}

}  // namespace zandle::core::assets
