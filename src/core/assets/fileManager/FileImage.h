#pragma once

#include <string>

#include "core/assets/fileManager/BaseFile.h"

namespace zandle::core::assets {

// A picture, decoded from its bytes into an RGBA bitmap. A finished image loads again on `load` and
// reports "complete" again with the new bitmap; the restore of lost textures relies on it.
// Only pictures are decoded: content that would run code is refused as an error.
class FileImage : public BaseFile {
 public:
  static constexpr const char* CENTER = "center";
  static constexpr const char* LEFT_TOP = "leftTop";

  explicit FileImage(IFileInfoPtr file);

  void load() override;
  const FileContent& content() const override { return content_; }

 protected:
  void received(Bytes bytes) override;
  void failed(const std::string& description) override;

  FileContent content_;
};

}  // namespace zandle::core::assets
