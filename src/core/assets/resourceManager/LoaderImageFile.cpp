/*
 * Fixes the file type to image with caching on, and keeps the finished file's bitmap.
 */
#include "core/assets/resourceManager/LoaderImageFile.h"

#include "core/assets/fileManager/FileInfo.h"

namespace zandle::core::assets {

LoaderImageFile::LoaderImageFile(IFileManager* fileManager, std::string resourceId, std::string path, bool useVersion)
    : LoaderFile(fileManager, std::move(resourceId), std::move(path), FileInfo::IMAGE_TYPE, true, useVersion) {}

// There is no fallback to text or bytes: content_ becomes whatever bitmap() gives.
void LoaderImageFile::takeContent(const IFile& file) { content_ = file.bitmap(); }

}  // namespace zandle::core::assets
