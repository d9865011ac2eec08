#pragma once

#include <vector>

#include "baker/Picture.h"

namespace zandle::tools {

// Every atlas picture of the game except the glyphs, drawn in one palette.
class ArtBook {
 public:
  static std::vector<Picture> pictures();

  // Shared by the preloader pictures, which repeat some atlas art.
  static void drawLogo(cairo_t* cr, double w, double h);
  static void drawBackgroundTile(cairo_t* cr, double size);
  static void drawMask(cairo_t* cr, double w, double h);
  static void drawStudioMark(cairo_t* cr, double w, double h);

 private:
  static void addTiles(std::vector<Picture>& out);
  static void addBoard(std::vector<Picture>& out);
  static void addLevelPictures(std::vector<Picture>& out);
  static void addHud(std::vector<Picture>& out);
  static void addPopups(std::vector<Picture>& out);
  static void addHelp(std::vector<Picture>& out);
};

}  // namespace zandle::tools
