/*
 * Fixes the file type to string with caching off, unlike the image and binary loaders, and keeps a
 * copy of the text.
 */
#include "core/assets/resourceManager/LoaderStringFile.h"

#include "core/assets/fileManager/FileInfo.h"

namespace zandle::core::assets {

LoaderStringFile::LoaderStringFile(IFileManager* fileManager, std::string resourceId, std::string path, bool useVersion)
    : LoaderFile(fileManager, std::move(resourceId), std::move(path), FileInfo::STRING_TYPE, false, useVersion) {}

void LoaderStringFile::takeContent(const IFile& file) {
  if (const auto* text = file.text()) {
    content_ = *text;
  } else if (const auto* bytes = file.bytes()) {
    // A file that holds only bytes is copied unit by unit, with no decoding.
    content_.assign(bytes->begin(), bytes->end());
  }
}

}  // namespace zandle::core::assets
