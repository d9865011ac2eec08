/*
 * Loads the baked fonts atlas and builds one bitmap font per face over it, for tests that draw
 * with real glyphs. The atlas image is read as bytes, decoded, turned into a texture and joined
 * with its XML; each face's own XML then makes a font on that shared atlas. A missing file or an
 * atlas that does not decode throws, so the test stops there.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ui/components/textfield/TovBitmapFont.h"
#include "display/Texture.h"
#include "display/TextureAtlas.h"
#include "platform/ImageDecoder.h"

namespace zandle::test {

// Binary mode keeps the PNG bytes unaltered; the string serves as a byte buffer for images and as
// text for XML.
inline std::string readBaked(const std::string& relative) {
  const std::string path = std::string(ZANDLE_TEST_ASSETS_DIR) + "/" + relative;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing baked file " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The eight fonts of the 1x texture set over the baked fonts atlas (a scene must exist).
struct BakedFonts {
  // Each entry is also the base name of the face's XML file, so it must match the file on disk.
  static constexpr const char* FACES[] = {
      "Main-big-white", "Main-big-white-numerals", "Main-big-blue",  "Main-small-blue",
      "Main-big-red",   "Main-big-green",          "Main-big-red-2", "Main-big-green-2"};

  BakedFonts() {
    const std::string png = readBaked("assetsPlatformSpecific/textures/1x/fontsAtlas.png");
    const auto bitmap = platform::ImageDecoder::decode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    if (!bitmap) throw std::runtime_error("the fonts atlas does not decode");
    atlas = std::make_shared<display::TextureAtlas>(display::Texture::fromBitmapData(*bitmap),
                                                    readBaked("assetsPlatformSpecific/textures/1x/fontsAtlas.xml"));
    for (const char* face : FACES) {
      fonts.push_back(std::make_shared<core::ui::components::textfield::TovBitmapFont>(
          atlas, readBaked(std::string("assetsPlatformSpecific/textures/1x/fonts/") + face + ".xml")));
    }
  }

  std::shared_ptr<display::TextureAtlas> atlas;
  std::vector<core::ui::components::textfield::TovBitmapFontPtr> fonts;
};

}  // namespace zandle::test
