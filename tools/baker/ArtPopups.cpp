// Popups, their buttons, the achievement row and the logo: popupsAtlas (spread over four pages at 2x).
#include <cmath>

#include "baker/ArtBook.h"
#include "baker/ArtKit.h"
#include "baker/Painter.h"
#include "baker/Palette.h"

namespace zandle::tools {

namespace {

// Each picture built here goes to popupsAtlas at set 1, while atlas2 names its page at set 2, so
// logo sits in popupsAtlas and then in popupsAtlas2. A page name must be one that
// AssetChecks::loadedAtlases lists, or checkAtlases rejects the atlas.
Picture popup(std::string name, int w, int h, const char* atlas2, std::function<void(cairo_t*)> draw) {
  return {std::move(name), w, h, std::move(draw), "popupsAtlas", atlas2};
}

// The insets are fixed units taken off w and h, so border and corners look the same at each popup
// size. For 600 x 470 the panel is 584 x 452 at (8, 6), which leaves 8 at the sides, 6 above and
// 12 below.
void popupBackground(cairo_t* cr, double w, double h) {
  ArtKit::panel(cr, 8, 6, w - 16, h - 18, 36, Palette::CREAM, 0xFFEBCF, Palette::BLUE, 7, 9);
  Painter::roundedRect(cr, 18, 16, w - 36, h - 38, 28);
  Painter::color(cr, Palette::WHITE, 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The gloss is 56 high and its gradient runs over the same span, y 20 to 76, so it has faded to
  // nothing at its lower edge and shows no seam.
  Painter::roundedRect(cr, 26, 20, w - 52, 56, 26);
  Painter::linear(cr, 0, 20, 0, 76, {{0, Palette::WHITE, 0.7}, {1, Palette::WHITE, 0}});
  cairo_fill(cr);
}

// Like the other icons it draws around (0, 0), so the origin must already be at the button's
// centre. The arc runs from -63 to 261 degrees, which leaves a gap of 36 degrees near the top for
// the arrowhead.
void restartIcon(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 17, -M_PI * 0.35, M_PI * 1.45);
  Painter::color(cr, Palette::WHITE);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  // The same angle as the start of the arc, so the head sits on its end at about (7.7, -15.1);
  // change both together.
  double a = -M_PI * 0.35;
  double x = 17 * std::cos(a);
  double y = 17 * std::sin(a);
  cairo_move_to(cr, x + 9, y + 2);
  cairo_line_to(cr, x - 5, y - 9);
  cairo_line_to(cr, x - 3, y + 9);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void chartIcon(cairo_t* cr) {
  const double heights[] = {16, 28, 38};
  for (int i = 0; i < 3; ++i) {
    // Subtracting the height from 18 stands every bar on the same base: the last one starts at y
    // -20 and is 38 high. The three rectangles collect in one path and are filled together.
    Painter::roundedRect(cr, -21 + i * 15, 18 - heights[i], 11, heights[i], 3);
  }
  Painter::color(cr, Palette::WHITE);
  cairo_fill(cr);
  Painter::roundedRect(cr, -24, 19, 48, 4, 2);
  cairo_fill(cr);
}

void questionIcon(cairo_t* cr) {
  TextStyle style;
  style.size = 50;
  style.fill = Palette::WHITE;
  Painter::centered(cr, "?", 0, 0, style);
}

}  // namespace

// The artwork is laid out on a 420 x 110 grid and scaled to w x h; a size with other proportions
// stretches it. The outer save and restore keep that scale out of the caller's later drawing.
void ArtBook::drawLogo(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_scale(cr, w / 420, h / 110);
  const char letters[] = "ZANDLE";
  const std::uint32_t colors[] = {Palette::BLUE, Palette::CORAL, Palette::VALID, Palette::AMBER, 0x8E5AC8, 0xE0507A};
  // The count has to match both letters and colors, which are indexed together.
  for (int i = 0; i < 6; ++i) {
    double x = 12 + i * 66;
    double y = 22 + (i % 2 == 0 ? -6 : 6);
    cairo_save(cr);
    // Moving to the centre, turning and moving back makes the tile tilt about its own middle: 70
    // wide from -2, it is centred on (33, 33). Even letters sit at y 16 and lean one way, odd ones
    // at y 28 lean the other.
    cairo_translate(cr, x + 33, y + 33);
    cairo_rotate(cr, (i % 2 == 0 ? -1 : 1) * 0.07);
    cairo_translate(cr, -33, -33);
    ArtKit::tile(cr, TileLook::Plain, -2, -2, 70);
    TextStyle style;
    style.size = 48;
    style.fill = colors[i];
    style.outline = Palette::WHITE;
    style.outlineWidth = 1.5;
    Painter::centered(cr, std::string(1, letters[i]), 33, 31, style);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void ArtBook::addPopups(std::vector<Picture>& out) {
  // A drawing function is handed only the cairo context, so it repeats the picture's size; change
  // both pairs of numbers in step.
  out.push_back(popup("smallPopupBg", 600, 470, "popupsAtlas3", [](cairo_t* cr) { popupBackground(cr, 600, 470); }));
  out.push_back(popup("middlePopupBg", 620, 720, "popupsAtlas2", [](cairo_t* cr) { popupBackground(cr, 620, 720); }));
  out.push_back(popup("bigPopupBg", 640, 920, "popupsAtlas", [](cairo_t* cr) { popupBackground(cr, 640, 920); }));
  struct Area {
    const char* name;
    int w;
    int h;
    const char* atlas2;
  };
  for (Area area : {Area{"internalPopupAreaVerySmall", 540, 130, "popupsAtlas4"},
                    Area{"internalPopupAreaSmall", 540, 150, "popupsAtlas2"},
                    Area{"internalPopupAreaMiddle", 560, 330, "popupsAtlas4"},
                    Area{"internalPopupAreaBig", 580, 540, "popupsAtlas3"}}) {
    out.push_back(popup(area.name, area.w, area.h, area.atlas2,
                        [area](cairo_t* cr) { ArtKit::inset(cr, 2, 2, area.w - 4, area.h - 4, 24); }));
  }
  struct Pill {
    const char* name;
    int w;
    int h;
    bool green;
  };
  for (Pill pill : {Pill{"buttonGreenBig", 290, 96, true}, Pill{"buttonGreenMiddle", 240, 96, true},
                    Pill{"buttonGreenSmall", 200, 86, true}, Pill{"buttonRedSmall", 200, 86, false}}) {
    // One shape gives two pictures, such as buttonGreenBig and buttonGreenBigRollover. Both take
    // their size from pill, and checkAtlases fails if they differ.
    for (bool pressed : {false, true}) {
      out.push_back(popup(
          std::string(pill.name) + (pressed ? "Rollover" : ""), pill.w, pill.h, "popupsAtlas",
          [pill, pressed](cairo_t* cr) {
            if (pill.green) {
              ArtKit::pill(cr, pill.w, pill.h, Palette::GREEN_FACE, Palette::GREEN_RIM, Palette::GREEN_DEEP, pressed);
            } else {
              ArtKit::pill(cr, pill.w, pill.h, Palette::ROSE_FACE, Palette::RED_RIM, Palette::RED_DEEP, pressed);
            }
          }));
    }
  }
  struct Round {
    const char* name;
    int size;
    std::function<void(cairo_t*)> icon;
  };
  const Round rounds[] = {
      {"buttonHelp", 90, questionIcon},
      {"buttonSoundOn", 90, [](cairo_t* cr) { ArtKit::speaker(cr, 40, false, true); }},
      {"buttonSoundOff", 90, [](cairo_t* cr) { ArtKit::speaker(cr, 40, true, false); }},
      {"buttonExit", 90, restartIcon},
      {"buttonAchievements", 90, [](cairo_t* cr) { ArtKit::trophy(cr, 0, 2, 44, true); }},
      {"buttonStat", 90, chartIcon},
      {"buttonAchievementsEmpty", 110, [](cairo_t* cr) { ArtKit::trophy(cr, 0, 2, 46, true); }},
      {"buttonAchievementsFull", 110,
       [](cairo_t* cr) {
         Painter::radial(cr, 0, 0, 0, 34, {{0, 0xFFF3B8, 0.8}, {1, 0xFFF3B8, 0}});
         Painter::circle(cr, 0, 0, 34);
         cairo_fill(cr);
         ArtKit::trophy(cr, 0, 2, 46, true);
         Painter::star(cr, 21, -21, 13, 6, 5);
         Painter::color(cr, Palette::CORAL);
         cairo_set_line_width(cr, 3);
         // Filling after the stroke hides its inner half, leaving 1.5 units of coral outside the
         // star.
         cairo_stroke_preserve(cr);
         Painter::color(cr, 0xFFE45C);
         cairo_fill(cr);
       }},
  };
  for (const Round& round : rounds) {
    for (bool pressed : {false, true}) {
      // The closure is stored in out and outlives rounds, so it captures a copy, icon included,
      // and not the reference.
      Round copy = round;
      out.push_back(popup(std::string(round.name) + (pressed ? "Rollover" : ""), round.size, round.size, "popupsAtlas2",
                          [copy, pressed](cairo_t* cr) {
                            // Size also picks the face colour: a button of 110, here the two
                            // achievement states, gets 0x8E5AC8 and one of 90 gets BLUE.
                            ArtKit::roundButton(cr, copy.size, pressed, copy.icon,
                                                copy.size == 110 ? 0x8E5AC8 : Palette::BLUE);
                          }));
    }
  }
  out.push_back(popup("logo", 420, 110, "popupsAtlas2", [](cairo_t* cr) { drawLogo(cr, 420, 110); }));
  out.push_back(popup("x2Sign", 140, 100, "popupsAtlas4", [](cairo_t* cr) {
    Painter::star(cr, 70, 50, 48, 38, 16, 0.1);
    Painter::linear(cr, 0, 2, 0, 98, {{0, 0xFFE45C}, {1, Palette::AMBER}});
    cairo_fill_preserve(cr);
    Painter::color(cr, 0xC0560A);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle style;
    style.size = 54;
    style.fill = 0xFF4A3A;
    style.outline = Palette::WHITE;
    style.outlineWidth = 4;
    style.shadowOffset = 2;
    Painter::centered(cr, "x2", 70, 50, style);
  }));
  out.push_back(popup("pageUnselected", 20, 20, "popupsAtlas4", [](cairo_t* cr) {
    Painter::circle(cr, 10, 10, 7.5);
    Painter::color(cr, 0xC9D3E0);
    cairo_fill_preserve(cr);
    Painter::color(cr, 0x8A9BB4);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }));
  out.push_back(popup("pageSelected", 20, 20, "popupsAtlas4", [](cairo_t* cr) {
    Painter::circle(cr, 10, 10, 8.5);
    Painter::radial(cr, 8, 7, 0, 10, {{0, Palette::SKY}, {1, Palette::BLUE}});
    cairo_fill_preserve(cr);
    Painter::color(cr, Palette::WHITE);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }));
  out.push_back(popup("achievementRowBg", 560, 100, "popupsAtlas4", [](cairo_t* cr) {
    ArtKit::panel(cr, 3, 3, 554, 92, 20, Palette::WHITE, 0xE8F2FF, 0xA9C8EE, 2.5, 3);
  }));
  out.push_back(popup("achievementIcon", 80, 80, "popupsAtlas4", [](cairo_t* cr) {
    Painter::circle(cr, 40, 40, 37);
    Painter::linear(cr, 0, 3, 0, 77, {{0, 0xE9EDF2}, {1, 0xCBD3DD}});
    cairo_fill_preserve(cr);
    Painter::color(cr, 0xAEB6C0);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    ArtKit::trophy(cr, 38, 41, 52, false);
  }));
  out.push_back(popup("achievementCompletedIcon", 80, 80, "popupsAtlas4", [](cairo_t* cr) {
    Painter::circle(cr, 40, 40, 37);
    Painter::radial(cr, 34, 30, 0, 44, {{0, Palette::SKY}, {1, Palette::BLUE}});
    cairo_fill(cr);
    Painter::star(cr, 40, 40, 36, 26, 12);
    Painter::color(cr, Palette::WHITE, 0.18);
    cairo_fill(cr);
    // The circle is traced again because the earlier fill used up the path. The ring comes after
    // the star so that it lies on top where they meet.
    Painter::circle(cr, 40, 40, 37);
    Painter::color(cr, Palette::GOLD);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ArtKit::trophy(cr, 40, 41, 54, true);
  }));
  out.push_back(popup("achievementCompletedSign", 40, 40, "popupsAtlas4", [](cairo_t* cr) {
    Painter::circle(cr, 20, 21, 17);
    Painter::color(cr, 0x0B1A36, 0.2);
    cairo_fill(cr);
    Painter::circle(cr, 20, 19.5, 17);
    Painter::color(cr, Palette::VALID);
    cairo_fill_preserve(cr);
    Painter::color(cr, Palette::WHITE);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ArtKit::check(cr, 20, 20, 17, Palette::WHITE, 4);
  }));
}

}  // namespace zandle::tools
