/*
 * Fixes the file type to binary with caching on, and keeps a copy of the finished file's bytes.
 */
#include "core/assets/resourceManager/LoaderBinaryFile.h"

#include "core/assets/fileManager/FileInfo.h"

namespace zandle::core::assets {

LoaderBinaryFile::LoaderBinaryFile(IFileManager* fileManager, std::string resourceId, std::string path, bool useVersion)
    : LoaderFile(fileManager, std::move(resourceId), std::move(path), FileInfo::BINARY_TYPE, true, useVersion) {}

void LoaderBinaryFile::takeContent(const IFile& file) {
  if (const auto* bytes = file.bytes()) {
    content_ = *bytes;
  } else if (const auto* text = file.text()) {
    // A file that holds only text is copied char by char, with no re-encoding.
    content_.assign(text->begin(), text->end());
  }
}

}  // namespace zandle::core::assets
