/*
 * Turns downloaded archive bytes into separate in-memory files. The constructor fixes the folder
 * prefix, `received` passes the bytes through `unZipFile`, and the results are stored before
 * listeners hear of them. An unreadable archive leaves the stored entries and content untouched.
 */
#include "core/assets/fileManager/FileZip.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/ZipArchiveReader.h"
#include "core/common/ErrorLog.h"

namespace zandle::core::assets {

FileZip::FileZip(IFileInfoPtr file) : FileBinary(std::move(file)) { folder_ = folder(); }

// Keeps the trailing slash so that an entry name can be appended directly: "a/b.zip" gives "a/",
// while "b.zip" gives an empty prefix.
std::string FileZip::folder() const {
  const std::string& name = file_->name();
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::unique_ptr<FileZip::Entries> FileZip::unZipFile(std::span<const std::uint8_t> zStream, std::string* error) const {
  auto read = ZipArchiveReader::read(zStream);
  for (const auto& fault : read.softFaults) ErrorLog::add(fault);
  if (!read.ok()) {
    if (error) *error = read.error;
    return nullptr;
  }
  auto entries = std::make_unique<Entries>();
  for (auto& entry : read.entries) {
    const std::string key = folder_ + entry.name;
    auto file = std::make_shared<FileBinary>(std::make_shared<FileInfo>(key, FileInfo::BINARY_TYPE));
    file->setInternalContent(std::move(entry.bytes));
    (*entries)[key] = std::move(file);
  }
  return entries;
}

void FileZip::received(Bytes bytes) {
  std::string why;
  auto entries = unZipFile(bytes, &why);
  if (!entries) {
    // Corrupt data is not a failed download: reading it again gives the same bytes.
    errorCount_ = MAX_ERROR_LOADED;
    failed("zipError: " + why);
    return;
  }
  files_ = std::move(*entries);
  // Moved only now, since unpacking reads this buffer through a span. Content and the loaded flag
  // are set before either event, so handlers find both ready.
  content_ = std::move(bytes);
  isLoaded_ = true;
  dispatchEventType(EXTRACTED);
  dispatchEventType(platform::Event::COMPLETE);
}

}  // namespace zandle::core::assets
