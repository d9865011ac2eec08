#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/assets/fileManager/IFileInfo.h"
#include "core/assets/fileManager/IResource.h"
#include "platform/Bitmap.h"

namespace zandle::core::assets {

using Bytes = std::vector<std::uint8_t>;
using BitmapPtr = std::shared_ptr<const platform::Bitmap>;

// Nothing before loading; text for text files, bytes for other files and unpacked zip entries, a
// decoded bitmap for pictures.
using FileContent = std::variant<std::monostate, std::string, Bytes, BitmapPtr>;

class IFile : public IResource {
 public:
  // Null once the file has been unloaded.
  virtual std::shared_ptr<IFileInfo> file() const = 0;
  virtual double bytesLoaded() const = 0;
  virtual double bytesTotal() const = 0;
  virtual const FileContent& content() const = 0;

  // The content in the form asked for, or null when it holds another form or nothing.
  const std::string* text() const { return std::get_if<std::string>(&content()); }
  const Bytes* bytes() const { return std::get_if<Bytes>(&content()); }
  BitmapPtr bitmap() const {
    const auto* held = std::get_if<BitmapPtr>(&content());
    return held ? *held : nullptr;
  }
};

using IFilePtr = std::shared_ptr<IFile>;
using IFileInfoPtr = std::shared_ptr<IFileInfo>;

}  // namespace zandle::core::assets
