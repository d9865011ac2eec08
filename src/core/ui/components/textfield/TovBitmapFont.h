#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ui/components/textfield/TovBitmapChar.h"
#include "core/ui/components/textfield/TovCharLocation.h"
#include "display/Sprite.h"
#include "display/TextureAtlas.h"

namespace zandle::core::ui::components::textfield {

// A bitmap font: glyph metrics and kerning from an XML description, glyph images from a texture
// atlas (the sub-texture "<face>_<code>"). Lays text out in a box and draws one image per glyph.
// Character codes are the UTF-16 units of the text, which is given as UTF-8.
class TovBitmapFont {
 public:
  static constexpr int NATIVE_SIZE = -1;
  static constexpr const char* MINI = "mini";
  static constexpr std::size_t MAX_DRAWN_GLYPHS = 8192;
  static constexpr const char* SMOOTHING_NONE = "none";
  static constexpr const char* SMOOTHING_BILINEAR = "bilinear";
  static constexpr std::uint32_t WHITE = 0xFFFFFF;

  // The empty font "unknown", without glyphs.
  TovBitmapFont();
  // Reads the description. Throws std::invalid_argument without an atlas or when the description is
  // not XML.
  TovBitmapFont(std::shared_ptr<display::TextureAtlas> textureAtlas, const std::string& fontXml);

  // The atlas and the glyph images belong to others.
  void dispose() {}

  std::shared_ptr<TovBitmapChar> getChar(int charID) const;
  void addChar(int charID, std::shared_ptr<TovBitmapChar> bitmapChar);

  const std::string& name() const { return name_; }
  double size() const { return size_; }
  double baseline() const { return baseline_; }
  double lineHeight() const { return lineHeight_; }
  void setLineHeight(double value) { lineHeight_ = value; }
  // Kept for a quad-batch drawing path; images take the display layer's default smoothing.
  const std::string& smoothing() const { return smoothing_; }
  void setSmoothing(std::string value) { smoothing_ = std::move(value); }

  // A new container holding one tinted image per drawn glyph; no glyph limit.
  display::SpritePtr createSprite(double width, double height, std::string_view text, double fontSize = NATIVE_SIZE,
                                  std::uint32_t color = WHITE, const std::string& hAlign = "center",
                                  const std::string& vAlign = "center", bool autoScale = true, bool kerning = true);
  // Adds one tinted image per drawn glyph to the container. Throws std::invalid_argument, adding
  // nothing, when more than MAX_DRAWN_GLYPHS glyphs are to be drawn.
  void fillWithImage(display::Sprite& container, double width, double height, std::string_view text,
                     double fontSize = NATIVE_SIZE, std::uint32_t color = WHITE, const std::string& hAlign = "center",
                     const std::string& vAlign = "center", bool autoScale = true, bool kerning = true);
  // The texts joined with one space, each drawn in its own colour (white where no colour is given).
  void fillWithImageDifferentColors(display::Sprite& container, double width, double height,
                                    const std::vector<std::string>& texts, const std::vector<std::uint32_t>& colors,
                                    double fontSize = NATIVE_SIZE, const std::string& hAlign = "center",
                                    const std::string& vAlign = "center", bool autoScale = true, bool kerning = true);

  // UTF-8 to UTF-16 units; a malformed byte becomes U+FFFD.
  static std::u16string toUtf16(std::string_view text);

 private:
  void readDescription(const std::string& fontXml);
  // The drawn glyphs, line by line, each line in text order.
  std::vector<TovCharLocation> arrangeChars(double width, double height, const std::u16string& text, double fontSize,
                                            const std::string& hAlign, const std::string& vAlign, bool autoScale,
                                            bool kerning) const;
  static void addImages(display::Sprite& container, const std::vector<TovCharLocation>& glyphs, std::size_t from,
                        std::size_t to, std::uint32_t color);
  static void checkLimit(std::size_t count);

  std::shared_ptr<display::TextureAtlas> textureAtlas_;
  std::unordered_map<int, std::shared_ptr<TovBitmapChar>> chars_;
  std::string name_ = "unknown";
  double size_ = 14;
  double lineHeight_ = 14;
  double baseline_ = 14;
  std::string smoothing_ = SMOOTHING_BILINEAR;
};

using TovBitmapFontPtr = std::shared_ptr<TovBitmapFont>;

}  // namespace zandle::core::ui::components::textfield
