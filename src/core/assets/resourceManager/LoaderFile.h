#pragma once

#include "core/assets/fileManager/IFile.h"
#include "core/assets/resourceManager/Loader.h"
#include "platform/ScopedListener.h"

namespace zandle::core::assets {

// What the built-in loaders share: fetch one file through the file manager and keep its content.
class LoaderFile : public Loader {
 public:
  LoaderFile(IFileManager* fileManager, std::string resourceId, std::string path, int fileType, bool cache,
             bool useVersion);
  ~LoaderFile() override;

  void load() override;
  void destroy() override;

 protected:
  virtual void takeContent(const IFile& file) = 0;

 private:
  void stopListening();
  void handleComplete();
  void handleError(const std::any& reason);

  int fileType_;
  bool cache_;
  bool useVersion_;
  IFilePtr file_;
  platform::ScopedListener complete_;
  platform::ScopedListener error_;
};

}  // namespace zandle::core::assets
