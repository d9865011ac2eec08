#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "baker/Picture.h"

namespace zandle::tools {

struct FontFace {
  std::string face;
  int size = 48;  // native size at texture set 1
  std::uint32_t fill = 0xFFFFFF;
  std::uint32_t fillBottom = 0;
  bool gradient = false;
  std::uint32_t outline = 0;
  double outlineWidth = 0;
  double shadowOffset = 0;
  std::vector<int> codes;  // every character with a `char` entry, the space included
};

struct GlyphMetrics {
  int code = 0;
  int xoffset = 0;
  int yoffset = 0;
  int xadvance = 0;
  bool drawn = false;  // has a picture in the fonts atlas
};

struct Kerning {
  int first = 0;
  int second = 0;
  int amount = 0;
};

// Renders the game's eight bitmap fonts: glyph pictures for the fonts atlas and the descriptions. Every
// metric is found at texture set 1 and doubled for set 2, like the pictures.
class FontBaker {
 public:
  FontBaker();

  static std::vector<FontFace> faces();
  const std::vector<Picture>& glyphs() const { return glyphs_; }
  std::string description(const FontFace& face, int set) const;

  static std::string glyphName(const std::string& face, int code);
  static std::string utf8(int code);

 private:
  struct FaceMetrics {
    int lineHeight = 0;
    int base = 0;
    std::vector<GlyphMetrics> glyphs;
    std::vector<Kerning> kernings;
  };

  void measure(const FontFace& face);

  std::vector<Picture> glyphs_;
  std::vector<FaceMetrics> metrics_;
};

}  // namespace zandle::tools
