/*
 * Derives a file's extension and type from its name and keeps the request url apart from that
 * name. The type decides which file class the file manager creates.
 */
#include "core/assets/fileManager/FileInfo.h"

#include <array>
#include <string_view>

namespace zandle::core::assets {
namespace {
// Compared exactly: ".PNG" is not a picture.
constexpr std::array<std::string_view, 5> IMAGE_EXTENSIONS{".png", ".jpg", ".jpeg", ".jxr", ".gif"};
constexpr std::array<std::string_view, 5> TEXT_EXTENSIONS{".txt", ".pex", ".xml", ".json", ".fnt"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view extension) {
  for (auto entry : list)
    if (entry == extension) return true;
  return false;
}
}  // namespace

FileInfo::FileInfo(std::string name, int type, bool useVersion)
    : name_(std::move(name)), url_(name_), useVersion_(useVersion) {
  // The query is cut off first, so "a.png?v=1.2" gives ".png" and not ".2".
  const std::string_view plain = std::string_view(name_).substr(0, name_.find('?'));
  const auto dot = plain.rfind('.');
  const std::string_view dotted = dot == std::string_view::npos ? std::string_view{} : plain.substr(dot);
  if (!dotted.empty()) extension_ = std::string(dotted.substr(1));

  if (type == IMAGE_TYPE || type == STRING_TYPE) {
    type_ = type;
  } else if (type != UNDEFINED_TYPE) {
    // This takes in an explicit `ZIP_TYPE` too: an archive type results only from type 0 with a
    // ".zip" name.
    type_ = BINARY_TYPE;
  } else if (listed(IMAGE_EXTENSIONS, dotted)) {
    type_ = IMAGE_TYPE;
  } else if (listed(TEXT_EXTENSIONS, dotted)) {
    type_ = STRING_TYPE;
  } else if (dotted == ".zip") {
    type_ = ZIP_TYPE;
  } else {
    type_ = BINARY_TYPE;
  }
}

void FileInfo::addRootPath(const std::string& value) {
  // Absolute urls keep their address. Others gain the prefix on each call, while `name_` stays
  // unchanged.
  if (url_.starts_with("http")) return;
  url_ = value + url_;
}

}  // namespace zandle::core::assets
