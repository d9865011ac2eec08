/*
 * Describes a file before it is loaded: its name, url, extension, type and whether requests carry
 * the assets version. All but the url are fixed at construction.
 */
#pragma once

#include <string>

#include "core/assets/fileManager/IFileInfo.h"

namespace zandle::core::assets {

class FileInfo : public IFileInfo {
 public:
  static constexpr int UNDEFINED_TYPE = 0;
  static constexpr int IMAGE_TYPE = 1;
  static constexpr int STRING_TYPE = 2;
  static constexpr int BINARY_TYPE = 3;
  static constexpr int ZIP_TYPE = 4;

  // Type 0 takes the kind from the extension; a given 1 or 2 is kept, any other becomes binary.
  explicit FileInfo(std::string name, int type = UNDEFINED_TYPE, bool useVersion = true);

  int type() const override { return type_; }
  const std::string& name() const override { return name_; }
  const std::string& url() const override { return url_; }
  const std::string& extension() const override { return extension_; }
  void addRootPath(const std::string& value) override;
  bool useVersion() const override { return useVersion_; }

 private:
  // The key under which the file manager caches the file; `addRootPath` does not touch it.
  std::string name_;
  // Starts equal to the name and may gain a root path.
  std::string url_;
  // Without the dot, as in "png"; empty when the name has none.
  std::string extension_;
  int type_;
  bool useVersion_;
};

}  // namespace zandle::core::assets
