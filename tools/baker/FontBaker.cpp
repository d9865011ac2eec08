/*
 * Turns one outline font into several bitmap faces, giving glyph pictures to pack and XML text
 * that describes their layout. The constructor measures every entry of faces() in order, appending
 * to glyphs_ and metrics_, and description() later finds a face's metrics by its position in that
 * same list. The order of faces() must therefore stay the same between calls. The pictures are
 * only recipes: their draw functions run later, on a context the caller supplies. The font file
 * has to be set in Painter before a FontBaker is constructed.
 */
#include "baker/FontBaker.h"

#include <cairo-ft.h>
#include <ft2build.h>

#include "baker/Canvas.h"
#include "baker/Painter.h"
#include FT_FREETYPE_H

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace zandle::tools {

namespace {

std::vector<int> printable() {
  std::vector<int> codes;
  for (int c = 32; c <= 126; ++c) {
    codes.push_back(c);
  }
  return codes;
}

}  // namespace

std::vector<FontFace> FontBaker::faces() {
  // Space, comma, hyphen and full stop, followed by the ten digits: 14 codes in all.
  std::vector<int> numerals{32, 44, 45, 46};
  for (int c = '0'; c <= '9'; ++c) {
    numerals.push_back(c);
  }
  std::vector<int> blue = printable();
  blue.push_back(0x2026);  // the ellipsis of "Loading…"
  // Values follow the field order of FontFace. Where gradient is false the bottom colour is not
  // used, and a zero outline width or shadow offset switches that layer off in Painter::text.
  return {
      {"Main-big-white", 48, 0xFFFFFF, 0, false, 0x1B3F73, 3, 2, printable()},
      {"Main-big-white-numerals", 100, 0xFFFFFF, 0xE6F0FF, true, 0x1B3F73, 4, 3, numerals},
      {"Main-big-blue", 52, 0x1D4E9E, 0, false, 0xFFFFFF, 2, 2, blue},
      {"Main-small-blue", 28, 0x2A5A9E, 0, false, 0, 0, 0, printable()},
      {"Main-big-red", 46, 0xE53935, 0, false, 0xFFFFFF, 3, 2, printable()},
      {"Main-big-green", 46, 0x43A047, 0, false, 0xFFFFFF, 3, 2, printable()},
      {"Main-big-red-2", 60, 0xFF3B30, 0, false, 0x5A0A0A, 3, 2, printable()},
      {"Main-big-green-2", 50, 0x3FA34D, 0, false, 0x0E3B12, 3, 2, printable()},
  };
}

// ContactSheet builds the same key by hand, so a new format has to be changed there as well.
std::string FontBaker::glyphName(const std::string& face, int code) { return face + "_" + std::to_string(code); }

// Handles codes up to 0xFFFF in one to three bytes. For example 0x2026 gives E2 80 A6.
std::string FontBaker::utf8(int code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

FontBaker::FontBaker() {
  for (const FontFace& face : faces()) {
    measure(face);
  }
}

void FontBaker::measure(const FontFace& face) {
  // Nothing is drawn on this canvas. It only provides a context that owns the scaled font, so it
  // must outlive every use of scaled.
  Canvas scratch(8, 8);
  cairo_t* cr = scratch.cr();
  Painter::useFont(cr, face.size);
  cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);

  FaceMetrics metrics;
  // At size 48 the line height is 57.6, rounded to 58, and the baseline lies 46 below the line
  // top.
  metrics.lineHeight = static_cast<int>(std::lround(face.size * 1.2));
  metrics.base = static_cast<int>(std::lround(face.size * 0.96));
  // Half the width of the widest shadow stroke in Painter::text, plus one unit to spare. With
  // outline 3 and shadow 2 it is 3 + 1.8 + 1 = 5.8. If those strokes get wider, this has to grow
  // or glyphs are clipped.
  const double spread = face.outlineWidth + face.shadowOffset * 0.9 + 1;
  const int advanceExtra = static_cast<int>(std::lround(face.outlineWidth * 0.8));

  FT_Face ftFace = cairo_ft_scaled_font_lock_face(scaled);
  if (!ftFace) {
    throw std::runtime_error(face.face + ": cannot read the font");
  }
  std::vector<unsigned> indices;
  for (int code : face.codes) {
    unsigned index = FT_Get_Char_Index(ftFace, static_cast<FT_ULong>(code));
    // FreeType returns index 0 for a character the font lacks. The face must be unlocked before
    // the throw, since nothing else releases it.
    if (index == 0) {
      cairo_ft_scaled_font_unlock_face(scaled);
      throw std::runtime_error(face.face + ": the font has no glyph for character " + std::to_string(code));
    }
    indices.push_back(index);
  }
  for (std::size_t i = 0; i < face.codes.size(); ++i) {
    // Kerning depends on order, so each pair is asked for both ways round.
    for (std::size_t j = 0; j < face.codes.size(); ++j) {
      FT_Vector kern{};
      if (FT_Get_Kerning(ftFace, indices[i], indices[j], FT_KERNING_UNSCALED, &kern) == 0 && kern.x != 0) {
        // Unscaled kerning is in font design units. With 1000 units per em, -100 at size 48
        // becomes -4.8 and is rounded to -5. Amounts that round to 0 are dropped.
        int amount = static_cast<int>(std::lround(static_cast<double>(kern.x) * face.size / ftFace->units_per_EM));
        if (amount != 0) {
          metrics.kernings.push_back({face.codes[i], face.codes[j], amount});
        }
      }
    }
  }
  cairo_ft_scaled_font_unlock_face(scaled);

  for (std::size_t i = 0; i < face.codes.size(); ++i) {
    int code = face.codes[i];
    cairo_glyph_t glyph{indices[i], 0, 0};
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(scaled, &glyph, 1, &ext);
    GlyphMetrics glyphMetrics{code, 0, 0, static_cast<int>(std::lround(ext.x_advance)) + advanceExtra, false};
    // The space keeps its advance and its entry in the description but gets no picture.
    if (code != ' ') {
      // The box is rounded outwards so that no ink is cut off. Only the bottom adds the shadow
      // offset, because the shadow is moved straight down.
      int left = static_cast<int>(std::floor(ext.x_bearing - spread));
      int top = static_cast<int>(std::floor(ext.y_bearing - spread));
      int right = static_cast<int>(std::ceil(ext.x_bearing + ext.width + spread));
      int bottom = static_cast<int>(std::ceil(ext.y_bearing + ext.height + spread + face.shadowOffset));
      glyphMetrics.xoffset = left;
      // Turns a distance from the baseline into one from the line top: with base 46 and top -40
      // the picture starts 6 below it.
      glyphMetrics.yoffset = metrics.base + top;
      glyphMetrics.drawn = true;
      TextStyle style;
      style.size = face.size;
      style.fill = face.fill;
      style.fillBottom = face.fillBottom;
      style.gradient = face.gradient;
      style.outline = face.outline;
      style.outlineWidth = face.outlineWidth;
      style.shadowOffset = face.shadowOffset;
      std::string text = utf8(code);
      Picture picture;
      picture.name = glyphName(face.face, code);
      picture.width = right - left;
      picture.height = bottom - top;
      picture.atlas1 = picture.atlas2 = "fontsAtlas";
      // Drawing at (-left, -top) puts the box's corner at the picture's origin. Everything is
      // captured by value because the function outlives this call.
      picture.draw = [text, style, left, top](cairo_t* c) { Painter::text(c, text, -left, -top, style, Align::Left); };
      glyphs_.push_back(std::move(picture));
    }
    metrics.glyphs.push_back(glyphMetrics);
  }
  metrics_.push_back(std::move(metrics));
}

std::string FontBaker::description(const FontFace& face, int set) const {
  std::size_t index = 0;
  std::vector<FontFace> all = faces();
  while (index < all.size() && all[index].face != face.face) {
    ++index;
  }
  if (index == all.size()) {
    throw std::runtime_error("unknown font face " + face.face);
  }
  // metrics_ holds one entry per face in faces() order, so the position found above is also the
  // index here.
  const FaceMetrics& metrics = metrics_[index];
  const int k = set;
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<font>\n";
  out << "  <info face=\"" << face.face << "\" size=\"" << face.size * k << "\" smooth=\"1\"/>\n";
  out << "  <common lineHeight=\"" << metrics.lineHeight * k << "\" base=\"" << metrics.base * k << "\"/>\n";
  out << "  <chars count=\"" << metrics.glyphs.size() << "\">\n";
  for (const GlyphMetrics& glyph : metrics.glyphs) {
    // Values were rounded once at set 1 and are multiplied as integers, so set 2 is exactly
    // double, with no rounding of its own.
    out << "    <char id=\"" << glyph.code << "\" xoffset=\"" << glyph.xoffset * k << "\" yoffset=\""
        << glyph.yoffset * k << "\" xadvance=\"" << glyph.xadvance * k << "\"/>\n";
  }
  out << "  </chars>\n";
  out << "  <kernings count=\"" << metrics.kernings.size() << "\">\n";
  for (const Kerning& kerning : metrics.kernings) {
    out << "    <kerning first=\"" << kerning.first << "\" second=\"" << kerning.second << "\" amount=\""
        << kerning.amount * k << "\"/>\n";
  }
  out << "  </kernings>\n</font>\n";
  return out.str();
}

}  // namespace zandle::tools
