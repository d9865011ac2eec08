/*
 * Reads a bitmap font from XML, lays text out with it and turns the result into images. The
 * drawing methods decode UTF-8 to UTF-16 units, pass these to arrangeChars, which wraps, shrinks
 * and aligns them, and give the placed glyphs to addImages. Layout runs in the font's native units
 * and is scaled to the container's units only at the end. The result holds visible glyphs only,
 * and both the glyph limit and the split into colours count on that.
 */
#include "core/ui/components/textfield/TovBitmapFont.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "platform/Diagnostics.h"

namespace zandle::core::ui::components::textfield {
namespace {

constexpr int CHAR_TAB = 9;
constexpr int CHAR_NEWLINE = 10;
constexpr int CHAR_CARRIAGE_RETURN = 13;
constexpr int CHAR_SPACE = 32;
constexpr char16_t REPLACEMENT = 0xFFFD;

// Marks the characters left out when a text's glyphs are counted for its colour.
bool isWhitespace(char16_t unit) {
  return unit == ' ' || unit == '\t' || unit == '\n' || unit == '\r' || unit == '\f' || unit == '\v';
}

}  // namespace

TovBitmapFont::TovBitmapFont() = default;

TovBitmapFont::TovBitmapFont(std::shared_ptr<display::TextureAtlas> textureAtlas, const std::string& fontXml)
    : textureAtlas_(std::move(textureAtlas)) {
  if (!textureAtlas_) throw std::invalid_argument("A bitmap font description needs a texture atlas");
  readDescription(fontXml);
}

void TovBitmapFont::readDescription(const std::string& fontXml) {
  pugi::xml_document document;
  const auto parsed = document.load_buffer(fontXml.data(), fontXml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed)
    throw std::invalid_argument(std::string("The bitmap font description is not XML: ") + parsed.description());
  const pugi::xml_node root = document.document_element();
  const pugi::xml_node info = root.child("info");
  name_ = info.attribute("face").as_string();
  size_ = info.attribute("size").as_double();
  lineHeight_ = root.child("common").attribute("lineHeight").as_double();
  baseline_ = root.child("common").attribute("base").as_double();
  if (std::string_view(info.attribute("smooth").as_string()) == "0") smoothing_ = SMOOTHING_NONE;
  // Keeps the size above 0, because arrangeChars divides by it: a missing or zero size becomes 16,
  // and -12 becomes 12.
  if (size_ <= 0) {
    platform::Diagnostics::write("[Scene] Warning: invalid font size in '" + name_ + "' font.");
    size_ = size_ == 0 ? 16 : -size_;
  }

  // The face name must be read before this point, as it forms part of each texture's name. A
  // repeated id replaces the earlier glyph.
  for (const pugi::xml_node chars : root.children("chars")) {
    for (const pugi::xml_node entry : chars.children("char")) {
      const int id = entry.attribute("id").as_int();
      addChar(id, std::make_shared<TovBitmapChar>(id, textureAtlas_->getTexture(name_ + "_" + std::to_string(id)),
                                                  entry.attribute("xoffset").as_double(),
                                                  entry.attribute("yoffset").as_double(),
                                                  entry.attribute("xadvance").as_double()));
    }
  }
  // Kernings are read after all glyphs, since each is attached to a glyph that must already be in
  // the table.
  for (const pugi::xml_node kernings : root.children("kernings")) {
    for (const pugi::xml_node entry : kernings.children("kerning")) {
      // Stored on the second glyph; a pair whose second glyph is missing has nowhere to go.
      if (const auto second = getChar(entry.attribute("second").as_int()))
        second->addKerning(entry.attribute("first").as_int(), entry.attribute("amount").as_double());
    }
  }
}

std::shared_ptr<TovBitmapChar> TovBitmapFont::getChar(int charID) const {
  const auto found = chars_.find(charID);
  return found == chars_.end() ? nullptr : found->second;
}

void TovBitmapFont::addChar(int charID, std::shared_ptr<TovBitmapChar> bitmapChar) {
  chars_[charID] = std::move(bitmapChar);
}

std::vector<TovCharLocation> TovBitmapFont::arrangeChars(double width, double height, const std::u16string& text,
                                                         double fontSize, const std::string& hAlign,
                                                         const std::string& vAlign, bool autoScale,
                                                         bool kerning) const {
  std::vector<TovCharLocation> result;
  if (text.empty()) return result;
  // A negative size is a multiple of the font's own: with size_ 14, -1 gives 14 and -2 gives 28.
  if (fontSize < 0) fontSize *= -size_;
  // A size of 0 would divide by zero below.
  if (!(fontSize > 0) || !(size_ > 0)) return result;

  std::vector<std::vector<TovCharLocation>> lines;
  const std::size_t numChars = text.size();
  double scale = 1, containerWidth = 0, containerHeight = 0, currentY = 0;
  bool finished = false;
  // Each pass lays out the whole text at one font size. A pass that does not reach the end of the
  // text leaves finished false, which lets autoScale start again with a smaller size.
  while (!finished) {
    lines.clear();
    scale = fontSize / size_;
    // The box is converted to native units: a font of size 14 drawn at 28 has scale 2, so a width
    // of 100 leaves 50 units for glyphs.
    containerWidth = width / scale;
    containerHeight = height / scale;
    currentY = 0;
    if (lineHeight_ <= containerHeight) {
      std::ptrdiff_t lastWhiteSpace = -1;
      std::size_t breakGlyph = 0;  // where the break character's glyph sits in the current line
      int lastCharID = -1;
      double currentX = 0;
      std::vector<TovCharLocation> currentLine;
      for (std::size_t i = 0; i < numChars; ++i) {
        bool lineFull = false;
        const int charID = text[i];
        if (charID == CHAR_NEWLINE || charID == CHAR_CARRIAGE_RETURN) {
          lineFull = true;
        } else if (const auto found = chars_.find(charID); found == chars_.end()) {
          // A character without a glyph takes no room, but still reaches the end check below, so a
          // text that ends in one is finished normally.
          platform::Diagnostics::write("[Scene] Missing character: " + std::to_string(charID));
        } else {
          const TovBitmapChar& glyph = *found->second;
          if (charID == CHAR_SPACE || charID == CHAR_TAB) {
            lastWhiteSpace = static_cast<std::ptrdiff_t>(i);
            breakGlyph = currentLine.size();
          }
          if (kerning) currentX += glyph.getKerning(lastCharID);
          TovCharLocation& placed = currentLine.emplace_back(found->second);
          placed.x = currentX + glyph.xOffset();
          placed.y = currentY + glyph.yOffset();
          currentX += glyph.xAdvance();
          lastCharID = charID;
          // The right edge of the image decides, not the advance, so empty space after a line's
          // last glyph does not force a wrap.
          if (placed.x + glyph.width() > containerWidth) {
            if (lastWhiteSpace < 0) {
              // Cut before the overflowing character, which starts the next line.
              currentLine.pop_back();
              // Not even one glyph fits the width. Going on would retry the same character
              // forever, so the pass ends unfinished.
              if (currentLine.empty()) break;
              --i;
            } else {
              // Cut after the break character; characters without a glyph since then placed
              // nothing, so the glyphs after the break's own are exactly the ones to take back.
              currentLine.erase(currentLine.begin() + static_cast<std::ptrdiff_t>(breakGlyph) + 1, currentLine.end());
              // The loop's own increment then resumes just after the break. In "ab cd" with "d"
              // overflowing, i goes from 4 back to 2, the line keeps "ab" and its blank, and the
              // next line starts at "c".
              i = static_cast<std::size_t>(lastWhiteSpace);
            }
            lineFull = true;
          }
        }

        // Tested before lineFull, so a line break as the last character adds no empty line.
        if (i == numChars - 1) {
          lines.push_back(std::move(currentLine));
          finished = true;
        } else if (lineFull) {
          // The blank at the break is dropped, so that its advance does not count when the line is
          // aligned.
          if (lastWhiteSpace == static_cast<std::ptrdiff_t>(i)) currentLine.pop_back();
          lines.push_back(std::move(currentLine));
          currentLine.clear();
          // The next line needs room down to currentY plus two line heights. With a line height of
          // 14 and a box of 30, the second line fits (28) and a third does not (42); the rest of
          // the text is then left out unless a smaller size is tried.
          if (currentY + 2 * lineHeight_ > containerHeight) break;
          currentX = 0;
          currentY += lineHeight_;
          lastWhiteSpace = -1;
          lastCharID = -1;
        }
      }
    }
    // Shrinks in steps of 1 while the size is above 3, so from 3.5 the last try is at 2.5. When
    // that fails too, the lines that did fit are kept.
    if (autoScale && !finished && fontSize > 3) {
      fontSize -= 1;
    } else {
      break;
    }
  }

  // currentY is the top of the last line, so this is the height used. Two lines of 14 in a box of
  // 50 use 28, which gives an offset of 22 at the bottom or 11 in the centre.
  const double bottom = currentY + lineHeight_;
  double yOffset = 0;
  if (vAlign == "bottom") {
    yOffset = containerHeight - bottom;
  } else if (vAlign == "center") {
    yOffset = (containerHeight - bottom) / 2;
  }
  yOffset = std::trunc(yOffset);

  for (auto& line : lines) {
    if (line.empty()) continue;
    const TovCharLocation& last = line.back();
    // Undoing the glyph's offset and adding its advance gives the pen position after the line. It
    // is taken before the loop below overwrites the positions. For x 21, offset 1 and advance 10
    // it is 30, so centring in 50 shifts the line by 10.
    const double right = last.x - last.bitmapChar->xOffset() + last.bitmapChar->xAdvance();
    double xOffset = 0;
    if (hAlign == "right") {
      xOffset = containerWidth - right;
    } else if (hAlign == "center") {
      xOffset = (containerWidth - right) / 2;
    }
    xOffset = std::trunc(xOffset);
    for (auto& placed : line) {
      // Blanks and other glyphs without a visible image have done their part in the spacing and
      // are not returned.
      if (!(placed.bitmapChar->width() > 0 && placed.bitmapChar->height() > 0)) continue;
      placed.x = scale * (placed.x + xOffset);
      placed.y = scale * (placed.y + yOffset);
      placed.scale = scale;
      result.push_back(std::move(placed));
    }
  }
  return result;
}

void TovBitmapFont::addImages(display::Sprite& container, const std::vector<TovCharLocation>& glyphs, std::size_t from,
                              std::size_t to, std::uint32_t color) {
  // The range excludes its end, so neighbouring runs of one layout can be drawn in different
  // colours without overlap.
  for (std::size_t i = from; i < to; ++i) {
    const TovCharLocation& placed = glyphs[i];
    auto image = placed.bitmapChar->createImage();
    image->setX(placed.x);
    image->setY(placed.y);
    image->setScaleX(placed.scale);
    image->setScaleY(placed.scale);
    // Keeps the low 24 bits: 0xFF112233 becomes 0x112233.
    image->setColor(color & 0xFFFFFF);
    container.addChild(image);
  }
}

void TovBitmapFont::checkLimit(std::size_t count) {
  // Exactly 8192 glyphs still pass. Callers check before adding images, so a refused text leaves
  // the container as it was.
  if (count > MAX_DRAWN_GLYPHS) throw std::invalid_argument("Bitmap Font text is limited to 8192 characters.");
}

display::SpritePtr TovBitmapFont::createSprite(double width, double height, std::string_view text, double fontSize,
                                               std::uint32_t color, const std::string& hAlign,
                                               const std::string& vAlign, bool autoScale, bool kerning) {
  auto sprite = std::make_shared<display::Sprite>();
  const auto glyphs = arrangeChars(width, height, toUtf16(text), fontSize, hAlign, vAlign, autoScale, kerning);
  addImages(*sprite, glyphs, 0, glyphs.size(), color);
  return sprite;
}

void TovBitmapFont::fillWithImage(display::Sprite& container, double width, double height, std::string_view text,
                                  double fontSize, std::uint32_t color, const std::string& hAlign,
                                  const std::string& vAlign, bool autoScale, bool kerning) {
  const auto glyphs = arrangeChars(width, height, toUtf16(text), fontSize, hAlign, vAlign, autoScale, kerning);
  checkLimit(glyphs.size());
  addImages(container, glyphs, 0, glyphs.size(), color);
}

void TovBitmapFont::fillWithImageDifferentColors(display::Sprite& container, double width, double height,
                                                 const std::vector<std::string>& texts,
                                                 const std::vector<std::uint32_t>& colors, double fontSize,
                                                 const std::string& hAlign, const std::string& vAlign, bool autoScale,
                                                 bool kerning) {
  std::string joined;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    // The joining blank lets a line wrap between two texts, and belongs to neither text's count
    // below.
    if (k > 0) joined += ' ';
    joined += texts[k];
  }
  const std::u16string units = toUtf16(joined);
  platform::Diagnostics::write(std::to_string(units.size()));
  const auto glyphs = arrangeChars(width, height, units, fontSize, hAlign, vAlign, autoScale, kerning);
  checkLimit(glyphs.size());
  // Text k takes as many glyphs as it has characters other than whitespace; the runs stop at the
  // last placed glyph, so a text cut short or missing glyphs leaves the later texts fewer.
  std::size_t from = 0;
  for (std::size_t k = 0; k < texts.size() && from < glyphs.size(); ++k) {
    const std::u16string own = toUtf16(texts[k]);
    // For "ab c" and "de" the counts are 3 and 2, so glyphs 0 to 2 take the first colour and 3 to
    // 4 the second.
    const auto count =
        static_cast<std::size_t>(std::count_if(own.begin(), own.end(), [](char16_t u) { return !isWhitespace(u); }));
    const std::size_t to = std::min(glyphs.size(), from + count);
    addImages(container, glyphs, from, to, k < colors.size() ? colors[k] : WHITE);
    from = to;
  }
}

std::u16string TovBitmapFont::toUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    const unsigned lead = bytes[i];
    if (lead < 0x80) {
      units.push_back(static_cast<char16_t>(lead));
      ++i;
      continue;
    }
    // A length of 0 marks a byte that cannot start a sequence, such as a stray continuation byte.
    std::size_t length = 0;
    char32_t code = 0, minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = lead & 0x07, minimum = 0x10000;
    }
    // A sequence cut off by the end of the text is malformed too: E2 82 at the end gives two
    // replacements, one for each byte.
    bool valid = length > 0 && i + length <= size;
    for (std::size_t k = 1; valid && k < length; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) {
        valid = false;
      } else {
        code = (code << 6) | (bytes[i + k] & 0x3F);
      }
    }
    // The minimum rejects codes written with more bytes than needed: E0 80 80 decodes to 0, below
    // 0x800. Surrogates and codes above 0x10FFFF are refused as well.
    if (valid && (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
    if (!valid) {
      // One replacement per malformed byte; decoding resumes at the next byte.
      units.push_back(REPLACEMENT);
      ++i;
      continue;
    }
    // Codes beyond 16 bits become a surrogate pair: U+1F600 leaves 0xF600, which splits into
    // 0xD83D and 0xDE00. The layout then looks up each half as a character of its own.
    if (code >= 0x10000) {
      code -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
    i += length;
  }
  return units;
}

}  // namespace zandle::core::ui::components::textfield
