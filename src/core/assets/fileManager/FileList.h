#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/assets/fileManager/IFile.h"
#include "platform/EventDispatcher.h"
#include "platform/ScopedListener.h"

namespace zandle::core::assets {

class IFileManager;

// Files loaded together: "complete" once all have loaded (inside `load` when they already have),
// "error" at the first failure, after unloading every file this list started; a list that failed is
// not loaded.
class FileList : public platform::EventDispatcher {
 public:
  FileList(IFileManager& fileManager, std::vector<IFileInfoPtr> list, bool cash);
  ~FileList() override;

  void load();
  bool isLoaded() const;
  IFilePtr getLoadedFile(const std::string& name) const;
  void unload();

 private:
  void handleComplete(platform::Event& event);
  void handleError(platform::Event& event);
  void stopListening();

  struct Watch {
    platform::ScopedListener complete;
    platform::ScopedListener error;
  };

  IFileManager& fileManager_;
  std::vector<IFileInfoPtr> list_;
  bool cash_;
  bool unloaded_ = false;
  bool failed_ = false;
  std::vector<IFilePtr> started_;
  std::vector<IFile*> waiting_;
  std::unordered_map<std::string, IFilePtr> files_;
  std::unordered_map<const IFile*, Watch> watches_;
};

}  // namespace zandle::core::assets
