#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zandle::platform {

// The downloader of packaged files: reads one file under the assets root and reports progress and
// then completion or failure on a later turn of the loop, never inside `load`. Closing or destroying
// the loader abandons the request: no handler runs afterwards. One loader serves one request.
class PackagedFileLoader {
 public:
  enum class Failure { IoError, SecurityError };
  using ProgressHandler = std::function<void(std::size_t loaded, std::size_t total)>;
  using CompleteHandler = std::function<void(std::vector<std::uint8_t> bytes)>;
  using ErrorHandler = std::function<void(Failure failure, const std::string& message)>;

  PackagedFileLoader(ProgressHandler onProgress, CompleteHandler onComplete, ErrorHandler onError);
  ~PackagedFileLoader();
  PackagedFileLoader(const PackagedFileLoader&) = delete;
  PackagedFileLoader& operator=(const PackagedFileLoader&) = delete;

  // `url` is relative to the assets root of the current runtime; a query part is ignored.
  void load(const std::string& url);
  void close();

 private:
  ProgressHandler onProgress_;
  CompleteHandler onComplete_;
  ErrorHandler onError_;
  std::shared_ptr<bool> live_;
};

}  // namespace zandle::platform
