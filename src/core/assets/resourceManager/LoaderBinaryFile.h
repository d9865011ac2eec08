/*
 * Gives a loaded file as bytes; content() refers to storage inside the loader, so it is valid only
 * while that lives.
 */
#pragma once

#include "core/assets/resourceManager/LoaderFile.h"

namespace zandle::core::assets {

class LoaderBinaryFile : public LoaderFile {
 public:
  LoaderBinaryFile(IFileManager* fileManager, std::string resourceId, std::string path, bool useVersion = true);

  const Bytes& content() const { return content_; }

 protected:
  void takeContent(const IFile& file) override;

 private:
  Bytes content_;
};

}  // namespace zandle::core::assets
