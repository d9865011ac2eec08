/*
 * Gives a loaded file as a bitmap pointer; content() refers to the loader's own member, so it is
 * valid only while that lives.
 */
#pragma once

#include "core/assets/resourceManager/LoaderFile.h"

namespace zandle::core::assets {

class LoaderImageFile : public LoaderFile {
 public:
  LoaderImageFile(IFileManager* fileManager, std::string resourceId, std::string path, bool useVersion = true);

  const BitmapPtr& content() const { return content_; }

 protected:
  void takeContent(const IFile& file) override;

 private:
  BitmapPtr content_;
};

}  // namespace zandle::core::assets
