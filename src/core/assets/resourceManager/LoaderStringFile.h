/*
 * Gives a loaded file as a string; content() refers to storage inside the loader, so it is valid
 * only while that lives.
 */
#pragma once

#include "core/assets/resourceManager/LoaderFile.h"

namespace zandle::core::assets {

class LoaderStringFile : public LoaderFile {
 public:
  LoaderStringFile(IFileManager* fileManager, std::string resourceId, std::string path, bool useVersion = true);

  const std::string& content() const { return content_; }

 protected:
  void takeContent(const IFile& file) override;

 private:
  std::string content_;
};

}  // namespace zandle::core::assets
