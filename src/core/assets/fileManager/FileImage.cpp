/*
 * Turns downloaded bytes into a bitmap, with decoding treated as part of the attempt, so bad
 * content uses up the same retries as a failed download. A loaded image is fetched afresh on
 * `load`.
 */
#include "core/assets/fileManager/FileImage.h"

#include "core/common/ErrorLog.h"
#include "platform/ImageDecoder.h"

namespace zandle::core::assets {

FileImage::FileImage(IFileInfoPtr file) : BaseFile(std::move(file)) {}

void FileImage::load() {
  if (loading_) return;
  if (requestUrl().empty()) return answerLater(false, "no file to load: " + (file_ ? file_->name() : std::string()));
  loading_ = true;
  request();
}

void FileImage::received(Bytes bytes) {
  std::string why;
  // Decoded before any state changes, so a failed reload keeps the earlier bitmap.
  auto bitmap = platform::ImageDecoder::decode(bytes, &why);
  if (!bitmap) {
    // Undecodable content fails like a failed download and is tried again the same way.
    loading_ = true;
    attemptFailed("ioError: " + why);
    return;
  }
  isLoaded_ = true;
  content_ = BitmapPtr(std::move(bitmap));
  dispatchEventType(platform::Event::COMPLETE);
}

void FileImage::failed(const std::string& description) {
  const std::string url = path();
  ErrorLog::add("error load file, path " + url);
  // Unloaded before the error goes out: listeners already find no descriptor, and the url survives
  // only in the copy above.
  unload();
  sendError(description + " - " + url);
}

}  // namespace zandle::core::assets
