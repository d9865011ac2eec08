#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/assets/fileManager/IFile.h"
#include "platform/EventDispatcher.h"

namespace zandle::core::assets {

class IFileManager;

// Files loaded together: "complete" once all have loaded (inside `load` when they already have),
// "error" at the first failure, after unloading every file this list started.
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

  IFileManager& fileManager_;
  std::vector<IFileInfoPtr> list_;
  bool cash_;
  bool unloaded_ = false;
  std::vector<IFilePtr> started_;
  std::vector<IFile*> waiting_;
  std::unordered_map<std::string, IFilePtr> files_;
  platform::Listener onComplete_;
  platform::Listener onError_;
};

}  // namespace zandle::core::assets
