/*
 * Draws pictures at a whole-number scale, then copies their pixels onto one packed page and saves
 * it as a PNG beside an XML list of the named rectangles. Rendering and writing are separate
 * steps, so write needs rendered[i] to hold the finished canvas of pictures[i].
 */
#include "baker/AtlasBuilder.h"

#include <algorithm>
#include <sstream>

#include "baker/AtlasPacker.h"
#include "baker/TextFile.h"

namespace zandle::tools {

namespace {

constexpr int PAD = 2;  // room on each side: 1 px of extrusion, then clear pixels

}  // namespace

std::unique_ptr<Canvas> AtlasBuilder::render(const Picture& picture, int scale) {
  auto canvas = std::make_unique<Canvas>(picture.width * scale, picture.height * scale);
  cairo_t* cr = canvas->cr();
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  picture.draw(cr);
  cairo_restore(cr);
  canvas->flush();
  return canvas;
}

BakedAtlas AtlasBuilder::write(const std::string& name, int set, const std::vector<const Picture*>& pictures,
                               const std::vector<std::unique_ptr<Canvas>>& rendered, const std::string& folder) {
  std::vector<PackRect> rects;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Packing reorders the rectangles, so each carries its index as its name to lead back to its
    // picture and canvas. A 10x6 canvas asks for 14x10.
    rects.push_back({std::to_string(i), rendered[i]->width() + 2 * PAD, rendered[i]->height() + 2 * PAD, 0, 0});
  }
  auto [pageWidth, pageHeight] = AtlasPacker::pack(rects, name);
  Canvas page(pageWidth, pageHeight);
  page.flush();
  BakedAtlas atlas{name, set, pageWidth, pageHeight, {}};
  for (const PackRect& rect : rects) {
    std::size_t index = std::stoul(rect.name);
    const Canvas& source = *rendered[index];
    int x0 = rect.x + PAD;
    int y0 = rect.y + PAD;
    int w = source.width();
    int h = source.height();
    // Runs one pixel past each edge and clamps the source index, so row -1 repeats row 0 and row h
    // repeats row h - 1, corners included. With rect.x 0 and w 10, columns 1 to 12 are written
    // while 0 and 13 stay clear.
    for (int y = -1; y <= h; ++y) {
      const std::uint32_t* from = source.row(std::clamp(y, 0, h - 1));
      std::uint32_t* to = page.row(y0 + y);
      for (int x = -1; x <= w; ++x) {
        to[x0 + x] = from[std::clamp(x, 0, w - 1)];
      }
    }
    atlas.regions.push_back({pictures[index]->name, x0, y0, w, h});
  }
  page.markDirty();
  // Sorting by name keeps the descriptor's order independent of where the packer put things.
  std::sort(atlas.regions.begin(), atlas.regions.end(),
            [](const Region& a, const Region& b) { return a.name < b.name; });
  page.writePng(folder + "/" + name + ".png");
  TextFile::write(folder + "/" + name + ".xml", descriptor(atlas));
  return atlas;
}

std::string AtlasBuilder::descriptor(const BakedAtlas& atlas) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  out << "<TextureAtlas imagePath=\"" << atlas.name << ".png\">\n";
  for (const Region& region : atlas.regions) {
    out << "  <SubTexture name=\"" << region.name << "\" x=\"" << region.x << "\" y=\"" << region.y << "\" width=\""
        << region.width << "\" height=\"" << region.height << "\"/>\n";
  }
  out << "</TextureAtlas>\n";
  return out.str();
}

}  // namespace zandle::tools
