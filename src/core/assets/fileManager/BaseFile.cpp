/*
 * Runs the download of one file and leaves the meaning of the bytes to the subclass. A subclass's
 * `load` sets `loading_` and calls `request`; the bytes then go to `received`, while a failure
 * goes through `attemptFailed`, which tries again or ends in `failed`. Callbacks hold the file
 * weakly, so a pending download does not keep it alive.
 */
#include "core/assets/fileManager/BaseFile.h"

#include <stdexcept>

#include "core/assets/fileManager/AssetsVersion.h"
#include "core/common/ErrorLog.h"
#include "platform/Runtime.h"

namespace zandle::core::assets {

BaseFile::BaseFile(IFileInfoPtr file) : file_(std::move(file)) {
  if (!file_) {
    ErrorLog::add("file == null");
    throw std::invalid_argument("file == null");
  }
  // Only logged: the object is still made, and `requestUrl` returns "" for it.
  if (file_->url().empty()) ErrorLog::add("name not found");
}

double BaseFile::progress() const {
  // A total of 0 (unknown) gives no progress rather than a division by zero.
  if (bytesLoaded_ > 0 && bytesTotal_ > 0) return bytesLoaded_ / bytesTotal_;
  return 0;
}

// Afterwards `path` is empty, so code that reports a failure must copy the url before it unloads.
void BaseFile::unload() {
  download_.reset();
  loading_ = false;
  file_.reset();
}

const FileContent& BaseFile::content() const {
  static const FileContent nothing;
  return nothing;
}

std::string BaseFile::requestUrl() const {
  if (!file_ || file_->url().empty()) return {};
  const std::string& url = file_->url();
  if (!file_->useVersion()) return url;
  // With version 0.0, "a.png" becomes "a.png?v=0.0" and "a.png?x=1" becomes "a.png?x=1&v=0.0".
  const char* joint = url.find('?') == std::string::npos ? "?v=" : "&v=";
  return url + joint + assets_module_namespace::AssetsVersion::version();
}

void BaseFile::request() {
  std::weak_ptr<BaseFile> weak = self<BaseFile>();
  download_ = std::make_unique<platform::PackagedFileLoader>(
      [weak](std::size_t loaded, std::size_t total) {
        if (auto file = weak.lock()) {
          file->bytesLoaded_ = static_cast<double>(loaded);
          file->bytesTotal_ = static_cast<double>(total);
        }
      },
      [weak](Bytes bytes) {
        if (auto file = weak.lock()) {
          file->loading_ = false;
          // Cleared before `received`, which may start another attempt and store a new downloader
          // here; clearing afterwards would cancel that one.
          file->download_.reset();
          file->received(std::move(bytes));
        }
      },
      [weak](platform::PackagedFileLoader::Failure failure, const std::string& message) {
        if (auto file = weak.lock()) {
          const char* kind =
              failure == platform::PackagedFileLoader::Failure::SecurityError ? "securityError: " : "ioError: ";
          file->attemptFailed(kind + message);
        }
      });
  download_->load(requestUrl());
}

void BaseFile::attemptFailed(const std::string& description) {
  ++errorCount_;
  // For a new file, failures 1 and 2 each start another request and failure 3 is final. `loading_`
  // stays true between attempts, so a `load` in the meantime starts no second download.
  if (errorCount_ < MAX_ERROR_LOADED) {
    request();
    return;
  }
  loading_ = false;
  download_.reset();
  failed(description);
}

void BaseFile::answerLater(bool success, const std::string& reason) {
  std::weak_ptr<BaseFile> weak = self<BaseFile>();
  // The delay lets a caller attach its listeners after `load` returns. A file released before that
  // turn sends nothing.
  platform::Runtime::current().deferred().post(weak, [weak, success, reason] {
    auto file = weak.lock();
    if (!file) return;
    if (success) {
      file->dispatchEventType(platform::Event::COMPLETE);
    } else {
      file->sendError(reason);
    }
  });
}

void BaseFile::sendError(const std::string& reason) {
  platform::Event error(platform::Event::ERROR, false, reason);
  dispatchEvent(error);
}

}  // namespace zandle::core::assets
