/*
 * Checks how a file description derives its kind and extension from a name, and how the request
 * address is built from name, root path and assets version. Both tests run tables of names through
 * FileInfo, and the second reads the address through a FileBinary made from a copy of the info.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/assets/fileManager/AssetsVersion.h"
#include "core/assets/fileManager/FileBinary.h"
#include "core/assets/fileManager/FileInfo.h"

using namespace zandle::core::assets;

TEST(FileInfo, KindAndExtensionFollowTheName) {
  struct Case {
    const char* name;
    // Zero means that the kind is worked out from the extension; another number is a kind asked
    // for by the caller.
    int given;
    int type;
    const char* extension;
  };
  // The extension is what follows the last dot once the query is dropped, and a slash does not end
  // it, so "dir.v2/readme" gives "v2/readme". Matching is case sensitive, which makes "PNG"
  // binary. A given kind wins over the extension, so "x.zip" with 2 is text, and the unknown kind
  // 7 becomes binary.
  const Case cases[] = {
      {"a.png", 0, FileInfo::IMAGE_TYPE, "png"},
      {"photo.PNG", 0, FileInfo::BINARY_TYPE, "PNG"},
      {"a.png?x=1", 0, FileInfo::IMAGE_TYPE, "png"},
      {"a.jpeg", 0, FileInfo::IMAGE_TYPE, "jpeg"},
      {"f.fnt", 0, FileInfo::STRING_TYPE, "fnt"},
      {"p.pex", 0, FileInfo::STRING_TYPE, "pex"},
      {"assets/config/words.zip", 0, FileInfo::ZIP_TYPE, "zip"},
      {"t.atf", 0, FileInfo::BINARY_TYPE, "atf"},
      {"readme", 0, FileInfo::BINARY_TYPE, ""},
      {"dir.v2/readme", 0, FileInfo::BINARY_TYPE, "v2/readme"},
      {"x.zip", 4, FileInfo::BINARY_TYPE, "zip"},
      {"x.zip", 2, FileInfo::STRING_TYPE, "zip"},
      {"x.bin", 1, FileInfo::IMAGE_TYPE, "bin"},
      {"x.xml", 7, FileInfo::BINARY_TYPE, "xml"},
  };
  for (const auto& c : cases) {
    const FileInfo info(c.name, c.given);
    EXPECT_EQ(info.type(), c.type) << c.name;
    EXPECT_EQ(info.extension(), c.extension) << c.name;
    EXPECT_EQ(info.url(), c.name);
  }
}

TEST(FileInfo, RootPathAndVersionedRequest) {
  struct Case {
    const char* name;
    const char* root;
    bool useVersion;
    const char* request;
  };
  // The root goes in front of the name and the version at the end. The two names that begin with
  // "http" keep their start, "https-like.xml" included, so "app/" is not added to them.
  const Case cases[] = {
      {"assets/a.xml", "app/", true, "app/assets/a.xml?v=0.0"},
      {"a.xml?lang=en", "", true, "a.xml?lang=en&v=0.0"},
      {"a.xml", "", false, "a.xml"},
      {"http://host/a.xml", "app/", true, "http://host/a.xml?v=0.0"},
      {"https-like.xml", "app/", true, "https-like.xml?v=0.0"},
  };
  for (const auto& c : cases) {
    auto info = std::make_shared<FileInfo>(c.name, 0, c.useVersion);
    info->addRootPath(c.root);
    // Adding a root leaves the name as it was given.
    EXPECT_EQ(info->name(), c.name);
    EXPECT_EQ(FileBinary(std::make_shared<FileInfo>(*info)).requestUrl(), c.request) << c.name;
  }
  assets_module_namespace::AssetsVersion::setVersion("3");
  EXPECT_EQ(FileBinary(std::make_shared<FileInfo>("w.zip", 3)).requestUrl(), "w.zip?v=3");
  // The version is static, so it is restored for later tests. A failed EXPECT does not end the
  // test, so this line is still reached.
  assets_module_namespace::AssetsVersion::setVersion(assets_module_namespace::AssetsVersion::DEFAULT_VERSION);
}
