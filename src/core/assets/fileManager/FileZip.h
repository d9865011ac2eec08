#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "core/assets/fileManager/FileBinary.h"

namespace zandle::core::assets {

// An archive: once read, its entries become byte files of their own, named by the archive's folder
// followed by the entry's name. Sends "extracted" and then "complete"; an unreadable archive sends
// "error" instead.
class FileZip : public FileBinary {
 public:
  static constexpr const char* EXTRACTED = "extracted";
  using Entries = std::map<std::string, std::shared_ptr<FileBinary>>;

  explicit FileZip(IFileInfoPtr file);

  // Unpacks the archive's bytes; entries are keyed by folder plus name, a later name replacing an
  // earlier one. Skipped entries go to the error log. Null when the archive is unreadable, with
  // `error` set.
  std::unique_ptr<Entries> unZipFile(std::span<const std::uint8_t> zStream, std::string* error = nullptr) const;
  const Entries& files() const { return files_; }

 protected:
  void received(Bytes bytes) override;

 private:
  std::string folder() const;

  std::string folder_;
  Entries files_;
};

}  // namespace zandle::core::assets
