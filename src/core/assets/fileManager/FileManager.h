/*
 * A name-to-file cache with a root folder setting, held together by two maps: one owns the files
 * by name, the other keeps a listener for each cached archive, keyed by the file's address. An
 * archive's listener leads to registering the files unpacked from it, so its entry belongs to the
 * time the archive is being waited for.
 */
#pragma once

#include <unordered_map>

#include "core/assets/fileManager/IFileManager.h"
#include "platform/Event.h"
#include "platform/ScopedListener.h"

namespace zandle::core::assets {

class FileZip;

class FileManager : public IFileManager {
 public:
  FileManager();
  ~FileManager() override;
  FileManager(const FileManager&) = delete;
  FileManager& operator=(const FileManager&) = delete;

  void initialize() override;
  void destroy() override;
  // Returns a reference to the member itself, so a later call to the setter changes what the
  // caller sees.
  const std::string& rootPath() const override { return rootPath_; }
  void rootPath(const std::string& value) override { rootPath_ = value; }
  IFilePtr createFileFromFileInfo(IFileInfoPtr file, bool cache = true, bool useRootPath = true) override;
  std::shared_ptr<FileList> createFilesFromFileInfoList(std::vector<IFileInfoPtr> list, bool cash = false) override;
  bool isLoadedFile(const std::string& name) const override;
  IFilePtr getFile(const std::string& name) const override;
  IFileInfoPtr createFileInfo(const std::string& path) override;
  bool removeFile(const std::string& fileName) override;

 private:
  void registerEntries(FileZip& archive);
  void stopWatching(IFile& file);

  std::unordered_map<std::string, IFilePtr> files_;
  std::string rootPath_;
  // One registration per cached archive. The manager may not be shared, so the handlers are bound
  // to it and go when it goes.
  std::unordered_map<const IFile*, platform::ScopedListener> extractWatches_;
};

}  // namespace zandle::core::assets
