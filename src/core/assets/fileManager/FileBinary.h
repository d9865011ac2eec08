#pragma once

#include <string>

#include "core/assets/fileManager/BaseFile.h"

namespace zandle::core::assets {

// A text (kind 2) or binary (kinds 3 and 4) file, read whole.
class FileBinary : public BaseFile {
 public:
  explicit FileBinary(IFileInfoPtr file);

  void load() override;
  const FileContent& content() const override { return content_; }

  // Sets the content and marks the file loaded without a download (the zip reader's entries).
  void setInternalContent(FileContent content);

 protected:
  void received(Bytes bytes) override;
  void failed(const std::string& description) override;

  FileContent content_;
  bool asText_;
};

}  // namespace zandle::core::assets
