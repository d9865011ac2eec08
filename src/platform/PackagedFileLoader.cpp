/*
 * Queues the reading of one packaged file as a deferred task and reports through the handlers. The
 * task carries copies of the handlers, the url and the root, so it does not touch the loader
 * itself. A shared flag links the two: closing clears it, and the task checks it after reporting
 * progress.
 */
#include "platform/PackagedFileLoader.h"

#include "platform/PackagedFiles.h"
#include "platform/Runtime.h"

namespace zandle::platform {

PackagedFileLoader::PackagedFileLoader(ProgressHandler onProgress, CompleteHandler onComplete, ErrorHandler onError)
    : onProgress_(std::move(onProgress)), onComplete_(std::move(onComplete)), onError_(std::move(onError)) {}

PackagedFileLoader::~PackagedFileLoader() { close(); }

void PackagedFileLoader::close() {
  if (live_) *live_ = false;
  live_.reset();
}

void PackagedFileLoader::load(const std::string& url) {
  // Abandons an earlier request, so its handlers do not mix with those of the new one.
  close();
  live_ = std::make_shared<bool>(true);
  // Weak, so the task does not keep the flag alive once the loader has let go.
  std::weak_ptr<bool> live = live_;
  Runtime& runtime = Runtime::current();
  runtime.deferred().post(live_, [live, url, root = runtime.assetsRoot(), onProgress = onProgress_,
                                  onComplete = onComplete_, onError = onError_] {
    // A handler may close the loader between two reports.
    auto stillWanted = [&live] {
      auto flag = live.lock();
      return flag && *flag;
    };
    const auto resolved = PackagedFiles::resolve(root, url);
    if (resolved.path.empty()) {
      if (onError) onError(resolved.refused ? Failure::SecurityError : Failure::IoError, resolved.error);
      return;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!PackagedFiles::readWhole(resolved.path, bytes, error)) {
      if (onError) onError(Failure::IoError, error);
      return;
    }
    // The file is read in one go, so there is a single progress report, with loaded equal to
    // total.
    if (onProgress) onProgress(bytes.size(), bytes.size());
    if (stillWanted() && onComplete) onComplete(std::move(bytes));
  });
}

}  // namespace zandle::platform
