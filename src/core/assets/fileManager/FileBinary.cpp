/*
 * Reads a file whole and keeps it as text or raw bytes, as settled in the constructor from the
 * descriptor's type. Content arrives from a download or straight from `setInternalContent`; both
 * mark the file loaded, but only the download sends "complete".
 */
#include "core/assets/fileManager/FileBinary.h"

#include <stdexcept>

#include "core/assets/fileManager/FileInfo.h"
#include "platform/Diagnostics.h"

namespace zandle::core::assets {

FileBinary::FileBinary(IFileInfoPtr file) : BaseFile(std::move(file)) {
  // The base constructor has already thrown for a null descriptor, so this access is valid.
  const int type = file_->type();
  if (type != FileInfo::STRING_TYPE && type != FileInfo::BINARY_TYPE && type != FileInfo::ZIP_TYPE)
    throw std::invalid_argument("type not implemented");
  asText_ = type == FileInfo::STRING_TYPE;
}

void FileBinary::load() {
  // A repeated call joins the running download and gets its event.
  if (loading_) return;
  // A finished file is not read again; an unloaded or failed one has nothing left to read.
  if (isLoaded_) return answerLater(true, {});
  if (requestUrl().empty()) return answerLater(false, "no file to load: " + (file_ ? file_->name() : std::string()));
  loading_ = true;
  request();
}

void FileBinary::setInternalContent(FileContent content) {
  content_ = std::move(content);
  isLoaded_ = true;
}

void FileBinary::received(Bytes bytes) {
  if (asText_) {
    content_ = std::string(bytes.begin(), bytes.end());
  } else {
    content_ = std::move(bytes);
  }
  isLoaded_ = true;
  dispatchEventType(platform::Event::COMPLETE);
}

void FileBinary::failed(const std::string& description) {
  // Copied first, because a listener of the error or the `unload` below drops the descriptor.
  // Listeners run before this `unload`.
  const std::string url = path();
  platform::Diagnostics::write("ERROR:ERROR_LOAD + " + description + "-" + url);
  sendError(description + " - " + url);
  unload();
}

}  // namespace zandle::core::assets
