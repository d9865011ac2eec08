// The five help pages: helpAtlas (spread over three pages at 2x). Their texts are drawn into the pictures.
#include <cmath>

#include "baker/ArtBook.h"
#include "baker/ArtKit.h"
#include "baker/Lcg.h"
#include "baker/Painter.h"
#include "baker/Palette.h"

namespace zandle::tools {

namespace {

// The first atlas name is fixed, while the second is chosen per picture so the large pictures can
// be spread over several pages.
Picture help(std::string name, int w, int h, const char* atlas2, std::function<void(cairo_t*)> draw) {
  return {std::move(name), w, h, std::move(draw), "helpAtlas", atlas2};
}

// The shadow is tied to the outline: a width of 3 brings an offset of 2, and a width of 0 leaves
// the text flat, as on the cards.
TextStyle style(double size, std::uint32_t fill, std::uint32_t outline = 0, double outlineWidth = 0) {
  TextStyle s;
  s.size = size;
  s.fill = fill;
  s.outline = outline;
  s.outlineWidth = outlineWidth;
  s.shadowOffset = outlineWidth > 0 ? 2 : 0;
  return s;
}

TextStyle whiteText(double size) { return style(size, Palette::WHITE, 0x1B3F73, 3); }
TextStyle blueText(double size) { return style(size, Palette::ROYAL, Palette::WHITE, 2); }

void card(cairo_t* cr, double w, double h, const char* text) {
  ArtKit::panel(cr, 6, 4, w - 12, h - 14, 28, Palette::CREAM, 0xFFEBCF, Palette::BLUE, 4, 6);
  // The largest type whose wrapped lines fit the card.
  double size = 29;
  // The 1.3 line height must match the one handed to paragraph below, or the measured fit is
  // wrong. A card 210 high allows 176: five lines need 182 at size 28 but 175.5 at 27, so five
  // lines settle at 27. The loop ends at 18 even when the text is still too tall.
  while (size > 18 && Painter::wrap(cr, text, size, w - 68).size() * size * 1.3 > h - 34) {
    size -= 1;
  }
  Painter::paragraph(cr, text, 34, 8, w - 68, h - 22, style(size, Palette::ROYAL), size * 1.3);
}

void pane(cairo_t* cr, double w, double h, bool lightTop = false) { ArtKit::hudPane(cr, w, h, lightTop); }

// A small board: `letters` row by row, with a tile look per cell.
void tiles(cairo_t* cr, double x, double y, double cell, const std::vector<std::string>& rows,
           const std::vector<std::string>& looks) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      // An empty looks list makes the whole board plain. Otherwise it needs a character for each
      // letter in rows, because it is read with the same indices.
      char look = looks.empty() ? '.' : looks[r][c];
      TileLook tileLook = look == 'v' ? TileLook::Valid : look == 'V' ? TileLook::LastValid : TileLook::Plain;
      double tx = x + static_cast<double>(c) * cell;
      double ty = y + static_cast<double>(r) * cell;
      // A space in looks leaves a hole: neither tile nor letter is drawn there.
      if (look != ' ') {
        ArtKit::tile(cr, tileLook, tx, ty, cell);
        ArtKit::letter(cr, rows[r][c], tx, ty, cell);
      }
    }
  }
}

// Puts an arrow midway between two cell centres, turned from the first cell to the second. With x
// = 0, y = 1 and cell = 62, going from (0,1) to (1,2) gives the middle (124, 63) and an angle of
// 45 degrees, which points down and right because y grows downwards.
void link(cairo_t* cr, double x, double y, double cell, int r0, int c0, int r1, int c1) {
  double cx = x + (c0 + c1 + 1) * cell / 2;
  double cy = y + (r0 + r1 + 1) * cell / 2;
  ArtKit::arrow(cr, cx, cy - 2, std::atan2(r1 - r0, c1 - c0), true, cell / 63 * 1.2);
}

void miniBoard(cairo_t* cr, double w, double h, double cell, bool topRow, bool leftColumn) {
  cairo_save(cr);
  // The clip rounds the corners of the backdrop and tiles. It has to be dropped by the restore
  // before the border is stroked, or the outer part of that line could be cut away.
  Painter::roundedRect(cr, 0, 0, w, h, 12);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  Painter::linear(cr, 0, 0, 0, h, {{0, 0x5DB8FF}, {0.6, 0xD4F1FF}, {0.61, 0x84CC55}, {1, 0x4FAE3A}});
  cairo_fill(cr);
  Painter::circle(cr, w * 0.2, h * 0.25, cell * 0.9);
  Painter::color(cr, Palette::GOLD);
  cairo_fill(cr);
  // A fixed seed keeps the letters the same from one bake to the next.
  Lcg rng(17);
  // Part cells are dropped: 420 by 240 with cell 30 gives 14 columns and 8 rows, while 70 by 180
  // with cell 35 gives 2 columns and 5 rows and leaves a strip of 5 at the bottom showing the
  // backdrop.
  int cols = static_cast<int>(w / cell);
  int rows = static_cast<int>(h / cell);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      bool cleared = (topRow && r == 0) || (leftColumn && c == 0);
      // A cleared cell shows the backdrop and takes no number from the generator, so changing
      // which lines are cleared also changes the letters that follow.
      if (cleared) {
        continue;
      }
      cairo_rectangle(cr, c * cell, r * cell, cell, cell);
      Painter::color(cr, Palette::SLATE);
      cairo_fill(cr);
      // The upper limit of 25.99 keeps the truncated index at 25 or below, so the letter does not
      // run past Z.
      char letter = static_cast<char>('A' + static_cast<int>(rng.range(0, 25.99)));
      ArtKit::tile(cr, TileLook::Plain, c * cell, r * cell, cell);
      ArtKit::letter(cr, letter, c * cell, r * cell, cell, false);
    }
  }
  cairo_restore(cr);
  Painter::roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 11);
  Painter::color(cr, Palette::WHITE);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  static const double dash[] = {8, 5};
  // The dash stays in the context for later strokes, so it is set after the solid white border and
  // switched off again at the end.
  cairo_set_dash(cr, dash, 2, 0);
  Painter::color(cr, Palette::GOLD);
  cairo_set_line_width(cr, 3);
  if (topRow) {
    // Starting at 3 with a height of cell - 3 makes the outline end exactly on the lower edge of
    // the first row; the column outline does the same sideways.
    Painter::roundedRect(cr, 3, 3, w - 6, cell - 3, 8);
    cairo_stroke(cr);
  }
  if (leftColumn) {
    Painter::roundedRect(cr, 3, 3, cell - 3, h - 6, 8);
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Kind 0 draws the close cross, 1 an arrow head to the left and 2 one to the right. The symbol is
// laid out around the origin.
void roundHelpButton(cairo_t* cr, bool pressed, int kind) {
  ArtKit::roundButton(cr, 90, pressed, [kind](cairo_t* c) {
    if (kind == 0) {
      ArtKit::cross(c, 0, 0, 34, Palette::WHITE, 8);
      return;
    }
    // The sign mirrors one shape: for kind 1 the tip moves from x = 10 to x = -10 and the open
    // ends from -6 to 6.
    double dir = kind == 1 ? -1 : 1;
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(c, -dir * 6, -16);
    cairo_line_to(c, dir * 10, 0);
    cairo_line_to(c, -dir * 6, 16);
    Painter::color(c, Palette::WHITE);
    cairo_set_line_width(c, 9);
    cairo_stroke(c);
  });
}

}  // namespace

void ArtBook::addHelp(std::vector<Picture>& out) {
  out.push_back(help("HelpBg", 682, 1024, "helpAtlas", [](cairo_t* cr) {
    // Eight rows fill the height exactly. The sixth column starts at 640 and runs to 768, past the
    // 682 edge, so no gap is left on the right.
    for (int y = 0; y < 1024; y += 128) {
      for (int x = 0; x < 682; x += 128) {
        // The save and restore keep each translation from adding to the one before.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        drawBackgroundTile(cr, 128);
        cairo_restore(cr);
      }
    }
    // The veil goes over the pattern but under the mask, so the mask is not darkened with it.
    cairo_rectangle(cr, 0, 0, 682, 1024);
    Painter::color(cr, 0x0B1A36, 0.3);
    cairo_fill(cr);
    drawMask(cr, 682, 1024);
  }));
  const char* names[] = {"buttonClose", "buttonPrevPage", "buttonNextPage"};
  // The index doubles as the kind that roundHelpButton expects, so the order of names must follow
  // its cases.
  for (int kind = 0; kind < 3; ++kind) {
    for (bool pressed : {false, true}) {
      // The loop variables are captured by value because the stored drawing function outlives the
      // loop.
      out.push_back(help(std::string(names[kind]) + (pressed ? "Rollover" : ""), 90, 90, "helpAtlas",
                         [kind, pressed](cairo_t* cr) { roundHelpButton(cr, pressed, kind); }));
    }
  }
  struct Text {
    const char* name;
    int w;
    int h;
    const char* atlas2;
    const char* text;
  };
  const Text texts[] = {
      {"HelpPage1_Text1", 600, 210, "helpAtlas2",
       "Drag your finger across neighbouring letters \xE2\x80\x94 up, down, sideways or diagonally \xE2\x80\x94 to "
       "spell a word of 3 or more letters."},
      {"HelpPage1_Text2", 600, 190, "helpAtlas2",
       "Lift your finger to wipe a valid word. Longer words and rare letters score more!"},
      {"HelpPage2_Text1", 600, 220, "helpAtlas2",
       "You can also tap the letters one by one, then tap the last letter again to wipe the word. Tap a chosen "
       "letter to shorten the word."},
      {"HelpPage3_Text1", 556, 170, "helpAtlas2",
       "Every emptied top row and every emptied edge column is a cleared line. Clear as many lines as the goal asks "
       "before the time runs out!"},
      {"HelpPage4_Text1", 600, 280, "helpAtlas3",
       "Once the goal is met, keep scoring to charge the Bonus Bomb. Wipe the whole board to double your level "
       "score!"},
      {"HelpPage5_Text1", 600, 170, "helpAtlas2",
       "Drag the bomb onto the board to blow up the 3 \xC3\x97 3 tiles around your finger."},
  };
  for (const Text& text : texts) {
    // The closure takes its own copy since the table is local to this method. The pointers inside
    // the copy stay valid because they refer to string literals.
    Text copy = text;
    out.push_back(
        help(text.name, text.w, text.h, text.atlas2, [copy](cairo_t* cr) { card(cr, copy.w, copy.h, copy.text); }));
  }
  out.push_back(help("HelpPage1_TilesWinner", 248, 190, "helpAtlas", [](cairo_t* cr) {
    const double cell = 62;
    const double y = 1;
    tiles(cr, 0, y, cell, {"WIXA", "TQNO", "RENS"}, {"vv..", "..v.", "Vvv."});
    link(cr, 0, y, cell, 0, 0, 0, 1);
    link(cr, 0, y, cell, 0, 1, 1, 2);
    link(cr, 0, y, cell, 1, 2, 2, 2);
    link(cr, 0, y, cell, 2, 2, 2, 1);
    link(cr, 0, y, cell, 2, 1, 2, 0);
    // A white ring around the final R in the bottom left cell, the letter on which the word ends.
    Painter::roundedRect(cr, 1.5, y + 2 * cell + 1.5, cell - 3, cell - 3, 12);
    Painter::color(cr, Palette::WHITE);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }));
  out.push_back(help("HelpPage1_Score", 256, 150, "helpAtlas", [](cairo_t* cr) {
    pane(cr, 256, 150);
    Painter::text(cr, "WINNER", 128, 70, style(44, Palette::VALID, Palette::WHITE, 3));
    // The same 42 appears in HelpPage1_TextBar, so the two pictures agree.
    Painter::text(cr, "42", 128, 122, whiteText(34));
  }));
  out.push_back(help("HelpPage1_TextBar", 256, 150, "helpAtlas", [](cairo_t* cr) {
    pane(cr, 256, 150);
    Painter::text(cr, "Score", 128, 56, whiteText(32));
    Painter::text(cr, "42", 128, 120, whiteText(48));
    cairo_move_to(cr, 10, 92);
    cairo_line_to(cr, 34, 78);
    cairo_line_to(cr, 34, 106);
    cairo_close_path(cr);
    Painter::color(cr, Palette::AMBER);
    // Keeps the path so the stroke below can outline the same triangle.
    cairo_fill_preserve(cr);
    Painter::color(cr, Palette::WHITE);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }));
  out.push_back(help("HelpPage3_Level", 280, 150, "helpAtlas2", [](cairo_t* cr) {
    pane(cr, 280, 150, true);
    Painter::text(cr, "Level 3", 140, 32, blueText(26));
    Painter::text(cr, "Goal", 140, 72, whiteText(30));
    Painter::text(cr, "Lines 1 / 3", 140, 114, whiteText(30));
  }));
  out.push_back(help("HelpPage3_Time", 256, 150, "helpAtlas", [](cairo_t* cr) {
    pane(cr, 256, 150, true);
    ArtKit::clock(cr, 30, 25, 13);
    Painter::text(cr, "Time", 128, 40, blueText(28));
    TextStyle digits = whiteText(60);
    // Only the outline grows here; the shadow offset remains the 2 that style() worked out.
    digits.outlineWidth = 4;
    Painter::text(cr, "45", 128, 118, digits);
  }));
  out.push_back(help("HelpPage3_LineBoards1", 420, 240, "helpAtlas3",
                     [](cairo_t* cr) { miniBoard(cr, 420, 240, 30, true, true); }));
  out.push_back(help("HelpPage3_LineBoards2", 70, 180, "helpAtlas3",
                     [](cairo_t* cr) { miniBoard(cr, 70, 180, 35, false, true); }));
  out.push_back(
      help("HelpPage3_Arrow1", 110, 90, "helpAtlas2", [](cairo_t* cr) { ArtKit::pointer(cr, 98, 20, 60, 6, 14, 66); }));
  out.push_back(help("HelpPage3_Arrow2", 120, 120, "helpAtlas2",
                     [](cairo_t* cr) { ArtKit::pointer(cr, 100, 108, 96, 36, 22, 14); }));
  out.push_back(help("HelpPage4_Level", 280, 150, "helpAtlas2", [](cairo_t* cr) {
    pane(cr, 280, 150, true);
    Painter::text(cr, "Level 4", 140, 32, blueText(26));
    Painter::roundedRect(cr, 20, 44, 240, 36, 6);
    Painter::color(cr, 0x15294D);
    cairo_fill(cr);
    cairo_save(cr);
    Painter::roundedRect(cr, 20, 44, 240, 36, 6);
    cairo_clip(cr);
    // Fills 120 of the 240 units, a half-charged bar. The gradient still spans the full width from
    // 20 to 260, so the colours match those of the left half of a full bar.
    cairo_rectangle(cr, 20, 44, 120, 36);
    Painter::linear(cr, 20, 0, 260, 0, {{0, Palette::CORAL}, {0.45, Palette::AMBER}, {1, 0xFFE45C}});
    cairo_fill(cr);
    Painter::roundedRect(cr, 24, 47, 232, 11, 5.5);
    Painter::color(cr, Palette::WHITE, 0.4);
    cairo_fill(cr);
    // The clip ends here because the frame below lies just outside the bar and would be cut off.
    // The bar and frame positions equal those of the window in the game's indicatorBg.
    cairo_restore(cr);
    Painter::roundedRect(cr, 18.5, 42.5, 243, 39, 7);
    Painter::color(cr, Palette::WHITE, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Painter::text(cr, "Bonus Bomb", 140, 122, whiteText(30));
  }));
  out.push_back(help("HelpPage4_Arrow1", 130, 160, "helpAtlas2",
                     [](cairo_t* cr) { ArtKit::pointer(cr, 110, 150, 112, 60, 30, 14); }));
  out.push_back(help("HelpPage4_Tiles1", 376, 190, "helpAtlas3", [](cairo_t* cr) {
    const double cell = 62;
    // GAMER is the chosen word, with R as its last letter; T stays plain.
    tiles(cr, 2, 1, cell, {"PLAYSO", "GAMERT", "HOUSEN"}, {"......", "vvvvV.", "......"});
    Lcg rng(4);
    for (int k = 0; k < 14; ++k) {
      // Both coordinates are read into variables first, which fixes the order of the draws; as
      // arguments of one call they could be evaluated in either order.
      double x = rng.range(70, 320);
      double y = rng.range(4, 70);
      ArtKit::sparkle(cr, x, y, rng.range(5, 10), k % 2 ? Palette::GOLD : Palette::WHITE, 0.95);
    }
    ArtKit::sparkle(cr, 32, 94, 16, Palette::WHITE, 0.9);
    ArtKit::sparkle(cr, 20, 80, 8, Palette::GOLD, 0.9);
  }));
  out.push_back(help("HelpPage5_Bomb", 106, 170, "helpAtlas", [](cairo_t* cr) {
    ArtKit::bomb(cr, 49, 56, 34, true);
    Painter::text(cr, "x 1", 53, 140, blueText(35));
  }));
  out.push_back(help("HelpPage5_TileBomb", 376, 315, "helpAtlas3", [](cairo_t* cr) {
    const double cell = 62;
    tiles(cr, 2, 2, cell, {"BOMBSA", "TRICKL", "QUEENS", "WORDLY", "FAIRGO"}, {});
    // Rows and columns 1 to 3 are the nine cells around the centre (2,2).
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 3; ++c) {
        double x = 2 + c * cell;
        double y = 2 + r * cell;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The marks are laid out for a tile of 63 units and shrunk slightly to the 62-unit cell.
        cairo_scale(cr, cell / 63, cell / 63);
        if (r == 2 && c == 2) {
          ArtKit::tile(cr, TileLook::Target);
        } else {
          Painter::roundedRect(cr, 1, 1, 61, 61, 13);
          Painter::radial(cr, 31.5, 31.5, 6, 40,
                          {{0, Palette::GOLD, 0.15}, {0.6, Palette::AMBER, 0.45}, {1, Palette::CORAL, 0.8}});
          cairo_fill(cr);
        }
        cairo_restore(cr);
        // The letters stay on top of the marks, as on the board.
        const char* rows[] = {"BOMBSA", "TRICKL", "QUEENS", "WORDLY", "FAIRGO"};
        // The centre letter is not drawn again, since the target tile and the bomb take its place.
        if (!(r == 2 && c == 2)) {
          ArtKit::letter(cr, rows[r][c], x, y, cell);
        }
      }
    }
    // The centre of cell (2,2) is (157, 157), so the bomb is placed at (151, 147), a little up and
    // to the left. It comes last to lie over its neighbours.
    ArtKit::bomb(cr, 2 + 2.5 * cell - 6, 2 + 2.5 * cell - 10, 30, true);
  }));
}

}  // namespace zandle::tools
