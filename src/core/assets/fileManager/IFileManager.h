#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IService.h"
#include "core/assets/fileManager/IFile.h"

namespace zandle::core::assets {

class FileList;

// Files by name: every file made is cached under the name it was asked for (no root folder, no
// version), and an archive's entries are cached under its folder in place of the archive.
class IFileManager : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.assets.fileManager.IFileManager";

  virtual void initialize() = 0;
  virtual void destroy() = 0;
  virtual const std::string& rootPath() const = 0;
  virtual void rootPath(const std::string& value) = 0;
  // Makes the file of a descriptor, or gives the cached one of that name; does not start loading.
  virtual IFilePtr createFileFromFileInfo(IFileInfoPtr file, bool cache = true, bool useRootPath = true) = 0;
  virtual std::shared_ptr<FileList> createFilesFromFileInfoList(std::vector<IFileInfoPtr> list, bool cash = false) = 0;
  virtual bool isLoadedFile(const std::string& name) const = 0;
  // The cached file under exactly that name, loaded or not; null when there is none.
  virtual IFilePtr getFile(const std::string& name) const = 0;
  virtual IFileInfoPtr createFileInfo(const std::string& path) = 0;
  virtual bool removeFile(const std::string& fileName) = 0;
};

}  // namespace zandle::core::assets
