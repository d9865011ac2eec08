/*
 * Draws one PNG per texture set, 1 and 2, from atlas pages already on disk. For each set, write()
 * counts rows to size the sheet, then moves a running y down it: regions of the picture atlases in
 * a grid first, sample lines of the bitmap fonts last. Page images and font descriptions are read
 * from the set's textures folder, but region rectangles come from the BakedAtlas values in memory,
 * so both must stem from the same bake. The height is fixed before drawing starts, so a changed
 * vertical step needs the same change in that sum.
 */
#include "baker/ContactSheet.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>

#include "baker/Canvas.h"
#include "baker/Painter.h"
#include "baker/Palette.h"
#include "baker/TextFile.h"

namespace zandle::tools {

namespace {

constexpr int COLUMNS = 12;
constexpr int CELL = 124;
constexpr int LABEL = 18;
constexpr int GAP = 4;
constexpr int MARGIN = 16;
// Each column carries its own gap, so the width is 32 + 12 * 128 = 1568 pixels.
constexpr int WIDTH = MARGIN * 2 + COLUMNS * (CELL + GAP);

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

Surface loadPng(const std::string& path) {
  Surface surface(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
  // Cairo reports a failed load through the status of the surface it returns, not through a null
  // pointer. The unique_ptr already owns that surface, so throwing still releases it.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("contact sheet: cannot read " + path);
  }
  return surface;
}

void checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  Painter::color(cr, 0x7F8BA0);
  cairo_fill(cr);
  // Odd rows start one square to the right, which makes the pattern alternate. Squares at the far
  // edges are cut to fit: with a width of 124 the square at 120 is only 4 wide. They are gathered
  // in one path and filled together.
  for (int j = 0; j * 8 < h; ++j) {
    for (int i = (j % 2); i * 8 < w; i += 2) {
      cairo_rectangle(cr, x + i * 8, y + j * 8, std::min(8.0, w - i * 8), std::min(8.0, h - j * 8));
    }
  }
  Painter::color(cr, 0x8C98AD);
  cairo_fill(cr);
}

void heading(cairo_t* cr, const std::string& text, double y) {
  TextStyle style;
  style.size = 22;
  style.fill = Palette::NAVY;
  Painter::text(cr, text, MARGIN, y, style, Align::Left);
}

// Draws a sample line with the baked glyphs and the description's metrics, as the game lays text out.
double sampleLine(cairo_t* cr, const std::string& folder, const std::string& face, cairo_surface_t* fonts,
                  const std::map<std::string, std::array<int, 4>>& glyphs, double x, double y, const std::string& text,
                  double scale) {
  // Here y is the top of the line, not the baseline, because yoffset is measured from the line
  // top. Offsets and advances stay in the description's own units until they are multiplied by
  // scale.
  pugi::xml_document doc;
  std::string xml = TextFile::read(folder + "/fonts/" + face + ".xml");
  doc.load_string(xml.c_str());
  pugi::xml_node font = doc.child("font");
  std::map<int, std::array<int, 3>> chars;
  for (pugi::xml_node ch : font.child("chars").children("char")) {
    chars[ch.attribute("id").as_int()] = {ch.attribute("xoffset").as_int(), ch.attribute("yoffset").as_int(),
                                          ch.attribute("xadvance").as_int()};
  }
  std::map<std::pair<int, int>, int> kerning;
  for (pugi::xml_node k : font.child("kernings").children("kerning")) {
    kerning[{k.attribute("first").as_int(), k.attribute("second").as_int()}] = k.attribute("amount").as_int();
  }
  double pen = 0;
  int previous = -1;
  for (unsigned char c : text) {
    // Characters are looked up byte by byte, so a sample has to be plain ASCII to find its
    // entries. One without an entry is skipped and leaves previous alone, so kerning then applies
    // between its two neighbours.
    auto found = chars.find(c);
    if (found == chars.end()) {
      continue;
    }
    // Kerning moves the pen before the glyph is placed, so it shifts this glyph and everything
    // after it.
    if (auto k = kerning.find({previous, c}); k != kerning.end()) {
      pen += k->second;
    }
    // The key repeats the format of FontBaker::glyphName. A space has metrics but no picture, so
    // it finds nothing here and only advances the pen.
    auto glyph = glyphs.find(face + "_" + std::to_string(c));
    if (glyph != glyphs.end()) {
      const auto& [gx, gy, gw, gh] = glyph->second;
      cairo_save(cr);
      cairo_translate(cr, x + (pen + found->second[0]) * scale, y + found->second[1] * scale);
      cairo_scale(cr, scale, scale);
      // The atlas is shifted so that the glyph's corner lands on the origin, and the rectangle
      // keeps neighbouring glyphs out.
      cairo_set_source_surface(cr, fonts, -gx, -gy);
      cairo_rectangle(cr, 0, 0, gw, gh);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    pen += found->second[2];
    previous = c;
  }
  return font.child("common").attribute("lineHeight").as_double() * scale;
}

}  // namespace

void ContactSheet::write(const std::string& folder, const std::vector<Picture>& pictures,
                         const std::vector<BakedAtlas>& atlases, const std::string& assetsRoot) {
  std::filesystem::create_directories(folder);
  std::map<std::string, const Picture*> byName;
  for (const Picture& picture : pictures) {
    byName[picture.name] = &picture;
  }
  for (int set = 1; set <= 2; ++set) {
    std::string textures = assetsRoot + "/assetsPlatformSpecific/textures/" + std::to_string(set) + "x";
    std::vector<const BakedAtlas*> pages;
    int rows = 0;
    for (const BakedAtlas& atlas : atlases) {
      // The fonts atlas is left out of the grid because it gets its own block of sample lines
      // below.
      if (atlas.set == set && atlas.name != "fontsAtlas") {
        pages.push_back(&atlas);
        // Rounds up to whole rows: 25 regions give (25 + 11) / 12 = 3.
        rows += (static_cast<int>(atlas.regions.size()) + COLUMNS - 1) / COLUMNS;
      }
    }
    // 508 pixels: 40 for the font heading and 468 for the panel behind the eight sample lines.
    const int fontBlock = 8 * 56 + 60;
    int height = MARGIN + 50 + static_cast<int>(pages.size()) * 36 + rows * (CELL + LABEL + GAP) + fontBlock + MARGIN;
    Canvas sheet(WIDTH, height);
    cairo_t* cr = sheet.cr();
    cairo_rectangle(cr, 0, 0, WIDTH, height);
    Painter::color(cr, 0xF4F6FA);
    cairo_fill(cr);
    TextStyle title;
    title.size = 28;
    title.fill = Palette::ROYAL;
    Painter::text(cr, "Zandle art, texture set " + std::to_string(set), MARGIN, MARGIN + 28, title, Align::Left);
    double y = MARGIN + 50;
    for (const BakedAtlas* atlas : pages) {
      heading(cr, atlas->name + "  (" + std::to_string(atlas->width) + " x " + std::to_string(atlas->height) + " px)",
              y + 24);
      // Matches the 36 pixels reserved for each page heading in the height.
      y += 36;
      Surface page = loadPng(textures + "/" + atlas->name + ".png");
      for (std::size_t i = 0; i < atlas->regions.size(); ++i) {
        const Region& region = atlas->regions[i];
        double cx = MARGIN + static_cast<double>(i % COLUMNS) * (CELL + GAP);
        double cy = y + static_cast<double>(i / COLUMNS) * (CELL + LABEL + GAP);
        checker(cr, cx, cy, CELL, CELL);
        // Fits the region into the cell with 3 pixels free on each side, but never scales it by
        // more than the set number. In set 1 a 236 x 100 region gets min(1, 0.5, 1.18) = 0.5; a 40
        // x 40 region stays at 1.
        double k = std::min(
            {1.0 * set, static_cast<double>(CELL - 6) / region.width, static_cast<double>(CELL - 6) / region.height});
        cairo_save(cr);
        cairo_translate(cr, cx + (CELL - region.width * k) / 2, cy + (CELL - region.height * k) / 2);
        cairo_scale(cr, k, k);
        // The source offset is in page pixels because the scale is already applied; the offset and
        // the rectangle shrink together.
        cairo_set_source_surface(cr, page.get(), -region.x, -region.y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_rectangle(cr, 0, 0, region.width, region.height);
        cairo_fill(cr);
        cairo_restore(cr);
        TextStyle label;
        label.size = 10;
        label.fill = 0x2B3C5A;
        // Long names shrink in half-unit steps down to size 6. A name still too wide at 6 is drawn
        // anyway and runs past its cell.
        while (label.size > 6 && Painter::textWidth(cr, region.name, label.size) > CELL) {
          label.size -= 0.5;
        }
        Painter::text(cr, region.name, cx + CELL / 2.0, cy + CELL + 13, label);
      }
      // Uses the same rounding up as the row count, so the last, partly filled row is cleared too.
      y += static_cast<double>((atlas->regions.size() + COLUMNS - 1) / COLUMNS) * (CELL + LABEL + GAP);
    }
    heading(cr, "fontsAtlas: a sample line of every font", y + 30);
    y += 40;
    const BakedAtlas* fontsAtlas = nullptr;
    for (const BakedAtlas& atlas : atlases) {
      if (atlas.set == set && atlas.name == "fontsAtlas") {
        fontsAtlas = &atlas;
      }
    }
    Surface fonts = loadPng(textures + "/fontsAtlas.png");
    std::map<std::string, std::array<int, 4>> glyphs;
    for (const Region& region : fontsAtlas->regions) {
      glyphs[region.name] = {region.x, region.y, region.width, region.height};
    }
    cairo_rectangle(cr, MARGIN, y, WIDTH - 2 * MARGIN, fontBlock - 40);
    Painter::linear(cr, 0, y, 0, y + fontBlock - 40, {{0, 0x8FD0FF}, {1, 0xFFE8C8}});
    cairo_fill(cr);
    const std::pair<const char*, const char*> samples[] = {
        {"Main-big-white", "Score 1,234,567  Bonus Bomb  Lines 3 / 5"},
        {"Main-big-white-numerals", "0123456789 1,234 ---"},
        {"Main-big-blue", "LEVEL COMPLETED  Level 7  x 2  Time?"},
        {"Main-small-blue", "Wipe clear at least 3 lines of letter tiles. Goal completed!"},
        {"Main-big-red", "QUIZZY *BOMB* WAVE"},
        {"Main-big-green", "WINNER *BOMB* AVATAR"},
        {"Main-big-red-2", "No 15 14 13"},
        {"Main-big-green-2", "Begin Yes Continue Play Resume"},
    };
    for (const auto& [face, text] : samples) {
      // Dividing by the set cancels the doubled metrics, so both sheets show a line at the same
      // size: a lineHeight of 58 at 0.9 and one of 116 at 0.45 both give 52.2. The numerals face
      // is far larger than the others and is reduced further to fit.
      double scale = 0.9 / set * (std::string(face) == "Main-big-white-numerals" ? 0.55 : 1.0);
      double line = sampleLine(cr, textures, face, fonts.get(), glyphs, MARGIN + 10, y + 4, text, scale);
      // A missing lineHeight reads as 0, so the minimum of 30 keeps the lines from landing on top
      // of each other.
      y += std::max(line, 30.0) + 2;
    }
    sheet.writePng(folder + "/contactSheet" + std::to_string(set) + "x.png");
  }
}

}  // namespace zandle::tools
