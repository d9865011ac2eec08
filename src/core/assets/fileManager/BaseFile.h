#pragma once

#include <memory>
#include <string>

#include "core/assets/fileManager/IFile.h"
#include "platform/PackagedFileLoader.h"

namespace zandle::core::assets {

// The common state of a file, and the attempts of its download: a failed attempt is retried at once,
// up to `MAX_ERROR_LOADED` attempts in all; each attempt gets a fresh downloader.
class BaseFile : public IFile {
 public:
  static constexpr int MAX_ERROR_LOADED = 3;
  static constexpr const char* RESOURCE_ID = "BaseFile";

  explicit BaseFile(IFileInfoPtr file);

  std::string path() const override { return file_ ? file_->url() : std::string(); }
  std::string resourceId() const override { return RESOURCE_ID; }
  bool isLoaded() const override { return isLoaded_; }
  double progress() const override;
  void load() override {}
  // Stops the download and drops the descriptor; content already received stays.
  void unload() override;

  IFileInfoPtr file() const override { return file_; }
  double bytesLoaded() const override { return bytesLoaded_; }
  double bytesTotal() const override { return bytesTotal_; }
  const FileContent& content() const override;

  // The url with the assets version appended when the descriptor asks for it; "" for no url.
  std::string requestUrl() const;
  int failedAttempts() const { return errorCount_; }

 protected:
  // Starts one attempt; `received` or `attemptFailed` follows on a later turn.
  void request();
  virtual void received(Bytes bytes) = 0;
  // The final failure, after the last attempt, with a description of what went wrong.
  virtual void failed(const std::string& description) = 0;
  void attemptFailed(const std::string& description);

  // `load` on a file that has nothing left to download answers on a later turn, as a download would.
  void answerLater(bool success, const std::string& reason);
  void sendError(const std::string& reason);

  template <class T>
  std::shared_ptr<T> self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

  IFileInfoPtr file_;
  bool isLoaded_ = false;
  bool loading_ = false;
  double bytesLoaded_ = 0;
  double bytesTotal_ = 0;
  int errorCount_ = 0;
  std::unique_ptr<platform::PackagedFileLoader> download_;
};

}  // namespace zandle::core::assets
