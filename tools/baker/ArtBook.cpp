/*
 * Collects the atlas pictures by letting one group after another append to a single list, whose
 * order is the order of the calls, and paints the studio mark.
 */
#include "baker/ArtBook.h"

#include "baker/ArtKit.h"
#include "baker/Painter.h"
#include "baker/Palette.h"

namespace zandle::tools {

std::vector<Picture> ArtBook::pictures() {
  std::vector<Picture> out;
  addTiles(out);
  addBoard(out);
  addLevelPictures(out);
  addHud(out);
  addPopups(out);
  addHelp(out);
  return out;
}

void ArtBook::drawStudioMark(cairo_t* cr, double w, double h) {
  // The maker's mark for the white splash: a tile stack and the studio's name.
  double s = h / 160;
  cairo_save(cr);
  cairo_scale(cr, s, s);
  // The width in design units of a 160-high picture: 640 by 320 gives s = 2 and width 320. The
  // three 70-wide tiles span 105 to either side of its middle.
  double width = w / s;
  ArtKit::tile(cr, TileLook::Plain, width / 2 - 105, 18, 70);
  ArtKit::letter(cr, 'T', width / 2 - 105, 18, 70, false);
  ArtKit::tile(cr, TileLook::LastValid, width / 2 - 35, 8, 70);
  ArtKit::letter(cr, 'O', width / 2 - 35, 8, 70, false);
  ArtKit::tile(cr, TileLook::Plain, width / 2 + 35, 18, 70);
  ArtKit::letter(cr, 'V', width / 2 + 35, 18, 70, false);
  TextStyle style;
  style.size = 34;
  style.fill = Palette::ROYAL;
  Painter::text(cr, "TOVARIN GAMES", width / 2, 138, style);
  cairo_restore(cr);
}

}  // namespace zandle::tools
