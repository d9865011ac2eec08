// The five level pictures under the board, the tiled screen background and its vignette.
#include <cmath>
#include <string>

#include "baker/ArtBook.h"
#include "baker/ArtKit.h"
#include "baker/Lcg.h"
#include "baker/Painter.h"
#include "baker/Palette.h"

namespace zandle::tools {

namespace {

// Side of the square that a scene paints. Many coordinates below are plain numbers chosen for 630,
// such as right edges at 640, so changing this alone does not resize the scenes.
constexpr double SCENE = 630;

// The circles form one path with a single fill, so their overlaps do not show up as denser patches
// at partial alpha. The cloud reaches from x - 28s to x + 114s: at x = 70 and scale 1.1, from
// about 39 to 195.
void cloud(cairo_t* cr, double x, double y, double s, double alpha = 0.95) {
  const double puffs[][3] = {{0, 0, 28}, {30, -14, 34}, {64, -4, 30}, {92, 6, 22}, {44, 12, 26}, {14, 12, 22}};
  for (const auto& p : puffs) {
    Painter::circle(cr, x + p[0] * s, y + p[1] * s, p[2] * s);
  }
  Painter::color(cr, Palette::WHITE, alpha);
  cairo_fill(cr);
}

// The ridge runs from y0 at the left to y1 at the right, pulled up first and then down. The shape
// goes 10 units past the sides and the bottom so that no edge shows. The fill is opaque, so hills
// must be drawn from far to near.
void hill(cairo_t* cr, double y0, double y1, double bump, std::uint32_t top, std::uint32_t bottom) {
  cairo_move_to(cr, -10, y0);
  cairo_curve_to(cr, SCENE * 0.3, y0 - bump, SCENE * 0.6, y1 + bump * 0.6, SCENE + 10, y1);
  cairo_line_to(cr, SCENE + 10, SCENE + 10);
  cairo_line_to(cr, -10, SCENE + 10);
  cairo_close_path(cr);
  // Starts at or above the highest point that the curve can reach, so the top colour belongs to
  // the ridge.
  Painter::linear(cr, 0, std::min(y0, y1) - bump, 0, SCENE, {{0, top}, {1, bottom}});
  cairo_fill(cr);
}

// y lies near the top of the trunk, not at its foot: the trunk ends at y + 30s and the crown at y
// - 54s. With y = 430 and scale 1.3 the tree stands at 469 and is topped at about 360.
void tree(cairo_t* cr, double x, double y, double s, std::uint32_t leaf) {
  Painter::roundedRect(cr, x - 5 * s, y - 10 * s, 10 * s, 40 * s, 3 * s);
  Painter::color(cr, 0x8A5A34);
  cairo_fill(cr);
  Painter::circle(cr, x, y - 28 * s, 26 * s);
  Painter::circle(cr, x - 18 * s, y - 12 * s, 18 * s);
  Painter::circle(cr, x + 18 * s, y - 12 * s, 18 * s);
  Painter::color(cr, leaf);
  cairo_fill(cr);
  Painter::circle(cr, x - 8 * s, y - 36 * s, 10 * s);
  Painter::color(cr, Palette::WHITE, 0.18);
  cairo_fill(cr);
}

// (x, y) is the upper left corner of the wall, which measures 70s by 52s. The roof goes 10s past
// each side and peaks 34s above y, so neighbours need more space than the wall's width.
void house(cairo_t* cr, double x, double y, double s, std::uint32_t wall, std::uint32_t roof, std::uint32_t window) {
  cairo_rectangle(cr, x, y, 70 * s, 52 * s);
  Painter::color(cr, wall);
  cairo_fill(cr);
  cairo_move_to(cr, x - 10 * s, y + 2 * s);
  cairo_line_to(cr, x + 35 * s, y - 34 * s);
  cairo_line_to(cr, x + 80 * s, y + 2 * s);
  cairo_close_path(cr);
  Painter::color(cr, roof);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Stroking the roof in its own colour with round joins softens its corners; the fill then closes
  // the middle.
  cairo_set_line_width(cr, 6 * s);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  // The door's 24s offset and 28s height add up to the wall's 52s, so it ends on the ground line.
  Painter::roundedRect(cr, x + 28 * s, y + 24 * s, 15 * s, 28 * s, 5 * s);
  Painter::color(cr, 0x8A5A34);
  cairo_fill(cr);
  Painter::roundedRect(cr, x + 8 * s, y + 14 * s, 14 * s, 14 * s, 2 * s);
  Painter::roundedRect(cr, x + 49 * s, y + 14 * s, 14 * s, 14 * s, 2 * s);
  Painter::color(cr, window);
  cairo_fill(cr);
}

// Sky, sun and clouds come first, then hills from back to front. The house and the trees go
// between the second and the third hill, so they stand behind the nearest slope.
void meadow(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, SCENE, SCENE);
  Painter::linear(cr, 0, 0, 0, 420, {{0, 0x5DB8FF}, {1, 0xD4F1FF}});
  cairo_fill(cr);
  Painter::radial(cr, 490, 125, 0, 130, {{0, 0xFFF4B0, 0.9}, {1, 0xFFF4B0, 0}});
  Painter::circle(cr, 490, 125, 130);
  cairo_fill(cr);
  // Twelve rays at 30-degree steps, each with its base at radius 62 and its tip at 92. The disc
  // drawn next has radius 54, which leaves a ring of 8 units free. cairo_fill closes each triangle
  // by itself.
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    cairo_move_to(cr, 490 + 62 * std::cos(a - 0.08), 125 + 62 * std::sin(a - 0.08));
    cairo_line_to(cr, 490 + 92 * std::cos(a), 125 + 92 * std::sin(a));
    cairo_line_to(cr, 490 + 62 * std::cos(a + 0.08), 125 + 62 * std::sin(a + 0.08));
  }
  Painter::color(cr, Palette::GOLD, 0.8);
  cairo_fill(cr);
  Painter::circle(cr, 490, 125, 54);
  Painter::radial(cr, 475, 110, 0, 60, {{0, 0xFFF6A0}, {1, Palette::GOLD}});
  cairo_fill(cr);
  cloud(cr, 70, 110, 1.1);
  cloud(cr, 290, 190, 0.8);
  cloud(cr, 520, 270, 0.6, 0.85);
  hill(cr, 360, 330, 60, 0xB5E27A, 0x8FCF5A);
  hill(cr, 430, 470, 70, 0x84CC55, 0x5DB13D);
  house(cr, 400, 395, 1.1, Palette::CREAM, 0xE5533A, 0x7CC6FF);
  tree(cr, 120, 430, 1.3, 0x3E9B3A);
  tree(cr, 200, 445, 1.0, 0x4DAA3F);
  tree(cr, 570, 430, 1.1, 0x3E9B3A);
  hill(cr, 560, 520, 50, 0x5DBE45, 0x3F9A32);
  // The seed is a constant, so nothing here varies the scatter from run to run.
  Lcg rng(11);
  const std::uint32_t petals[] = {Palette::WHITE, 0xFFD84A, 0xFF8FB1, 0xFFFFFF};
  for (int i = 0; i < 70; ++i) {
    // Each flower takes x, y and radius from the generator in separate statements. Inside one
    // argument list their order would be unspecified in C++, and the layout could differ between
    // compilers.
    double x = rng.range(10, 620);
    double y = rng.range(575, 625);
    Painter::circle(cr, x, y, rng.range(3, 6));
    Painter::color(cr, petals[i % 4]);
    cairo_fill(cr);
    Painter::circle(cr, x, y, 1.6);
    Painter::color(cr, Palette::AMBER);
    cairo_fill(cr);
  }
}

// Paints from far to near: sky and sun, sea with its waves, boat, beach, then the palm. The beach
// is laid over the lower sea, so waves that were placed too low vanish under the sand.
void seaside(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, SCENE, SCENE);
  Painter::linear(cr, 0, 0, 0, 330, {{0, 0x4FB4FF}, {0.7, 0xA8DEFF}, {1, 0xFFE4B8}});
  cairo_fill(cr);
  Painter::circle(cr, 160, 150, 48);
  Painter::radial(cr, 150, 140, 0, 60, {{0, 0xFFFBD0}, {1, 0xFFD25A}});
  cairo_fill(cr);
  cloud(cr, 360, 90, 0.9);
  cloud(cr, 40, 250, 0.6, 0.8);
  // The sea ends at 530, while the beach edge dips no lower than about 509, so no strip of sky
  // shows between them.
  cairo_rectangle(cr, 0, 330, SCENE, 200);
  Painter::linear(cr, 0, 330, 0, 530, {{0, 0x3CB7E6}, {1, 0x1E86C8}});
  cairo_fill(cr);
  // Stays set for the later strokes of the scene, palm and birds included; the restore in
  // levelPicture undoes it.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Lcg rng(5);
  for (int i = 0; i < 26; ++i) {
    double x = rng.range(0, 600);
    double y = rng.range(345, 500);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 8, y - 6, x + 16, y - 6, x + 24, y);
    Painter::color(cr, Palette::WHITE, 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // A sailboat.
  cairo_move_to(cr, 250, 400);
  cairo_line_to(cr, 350, 400);
  cairo_line_to(cr, 335, 425);
  cairo_line_to(cr, 265, 425);
  cairo_close_path(cr);
  Painter::color(cr, 0xE5533A);
  cairo_fill(cr);
  cairo_move_to(cr, 300, 395);
  cairo_line_to(cr, 300, 290);
  cairo_line_to(cr, 345, 390);
  cairo_close_path(cr);
  Painter::color(cr, Palette::WHITE);
  cairo_fill(cr);
  cairo_move_to(cr, 295, 395);
  cairo_line_to(cr, 295, 305);
  cairo_line_to(cr, 258, 392);
  cairo_close_path(cr);
  Painter::color(cr, Palette::GOLD);
  cairo_fill(cr);
  // The beach.
  cairo_move_to(cr, -10, 500);
  cairo_curve_to(cr, 200, 470, 420, 540, 640, 490);
  cairo_line_to(cr, 640, 640);
  cairo_line_to(cr, -10, 640);
  cairo_close_path(cr);
  Painter::linear(cr, 0, 480, 0, 630, {{0, 0xFFE7AE}, {1, 0xF2C978}});
  cairo_fill(cr);
  // Traces the upper edge of the beach again as a line of foam. The numbers must match the curve
  // used for the sand, or the foam leaves the shore.
  cairo_move_to(cr, -10, 500);
  cairo_curve_to(cr, 200, 470, 420, 540, 640, 490);
  Painter::color(cr, Palette::WHITE, 0.8);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  Painter::star(cr, 150, 585, 18, 8, 5, 0.3);
  Painter::color(cr, Palette::CORAL);
  cairo_fill(cr);
  Painter::star(cr, 390, 600, 13, 6, 5, -0.2);
  Painter::color(cr, Palette::AMBER);
  cairo_fill(cr);
  // A palm tree leaning over the sand.
  cairo_move_to(cr, 545, 600);
  cairo_curve_to(cr, 540, 480, 510, 380, 470, 300);
  Painter::color(cr, 0x9A6A3C);
  cairo_set_line_width(cr, 18);
  cairo_stroke(cr);
  // Six fronds fan out from the top of the trunk in steps of 0.62 radians. The first angle is
  // about -179 degrees and the last about -1, so they run from left over the top to right.
  for (int i = 0; i < 6; ++i) {
    double a = -M_PI / 2 + (i - 2.5) * 0.62;
    cairo_move_to(cr, 470, 300);
    // The added 30 and 50 pull the outer part of the frond down, so it droops instead of pointing
    // straight out.
    cairo_curve_to(cr, 470 + 60 * std::cos(a - 0.4), 300 + 60 * std::sin(a - 0.4), 470 + 100 * std::cos(a),
                   300 + 100 * std::sin(a) + 30, 470 + 110 * std::cos(a + 0.1), 300 + 110 * std::sin(a + 0.1) + 50);
    Painter::color(cr, i % 2 ? 0x3FAE4A : 0x2E9440);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
  }
  Painter::circle(cr, 462, 312, 10);
  Painter::circle(cr, 480, 316, 10);
  Painter::color(cr, 0x7A4A24);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    double x = 420 + i * 50;
    double y = 170 + (i % 2) * 25;
    cairo_move_to(cr, x - 12, y - 4);
    cairo_curve_to(cr, x - 6, y - 10, x - 2, y - 6, x, y);
    cairo_curve_to(cr, x + 2, y - 6, x + 6, y - 10, x + 12, y - 4);
    Painter::color(cr, 0x2B3C5A);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// The sun is painted before both ranges, so the peaks cover part of it. The lake goes over their
// foot at y = 430, and its reflection and the pines follow on top.
void mountains(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, SCENE, SCENE);
  Painter::linear(cr, 0, 0, 0, 400, {{0, 0x6C6FE0}, {0.5, 0xE58ABF}, {1, 0xFFC879}});
  cairo_fill(cr);
  Painter::circle(cr, 320, 330, 85);
  Painter::radial(cr, 320, 330, 0, 90, {{0, 0xFFFBD6}, {1, 0xFFD36B}});
  cairo_fill(cr);
  cloud(cr, 60, 130, 0.7, 0.6);
  cloud(cr, 430, 90, 0.9, 0.55);
  // Fills a ridge line down to y = 430. The gradient has fixed ends from 180 to 430, so both
  // ranges are shaded by height in the picture and not by their own peaks.
  auto range = [&](const std::vector<std::pair<double, double>>& peaks, std::uint32_t top, std::uint32_t bottom,
                   bool snow) {
    cairo_move_to(cr, -10, 430);
    for (const auto& [x, y] : peaks) {
      cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, 640, 430);
    cairo_close_path(cr);
    Painter::linear(cr, 0, 180, 0, 430, {{0, top}, {1, bottom}});
    cairo_fill(cr);
    if (snow) {
      // Snow goes on the odd entries, so a list has to alternate valley, peak, valley. With seven
      // points these are 1, 3 and 5. Writing i + 1 < size() also copes with an empty list, where
      // size() - 1 would wrap around.
      for (std::size_t i = 1; i + 1 < peaks.size(); i += 2) {
        auto [x, y] = peaks[i];
        cairo_move_to(cr, x, y);
        // The cap is 34 wide on each side at 48 below the peak. A mountain with steeper sides than
        // that would let the snow stick out into the sky.
        cairo_line_to(cr, x - 34, y + 48);
        cairo_line_to(cr, x - 14, y + 40);
        cairo_line_to(cr, x, y + 54);
        cairo_line_to(cr, x + 16, y + 40);
        cairo_line_to(cr, x + 34, y + 48);
        cairo_close_path(cr);
        Painter::color(cr, Palette::WHITE, 0.92);
        cairo_fill(cr);
      }
    }
  };
  range({{0, 330}, {110, 220}, {200, 320}, {330, 190}, {450, 310}, {540, 230}, {640, 320}}, 0xA58AE0, 0x7C68C4, true);
  range({{0, 380}, {80, 330}, {170, 390}, {260, 300}, {380, 400}, {470, 330}, {640, 390}}, 0x6A58B8, 0x4A3E96, false);
  cairo_rectangle(cr, 0, 430, SCENE, 200);
  Painter::linear(cr, 0, 430, 0, 630, {{0, 0xF4A7C0}, {0.3, 0x8FA0EA}, {1, 0x4A62C0}});
  cairo_fill(cr);
  // The sun's reflection: bars shrink from 140 to 56 wide and fade from 0.6 to 0.18 on the way
  // down. With these steps a tenth bar would already have a negative alpha.
  for (int i = 0; i < 7; ++i) {
    double y = 445 + i * 16;
    double w = 140 - i * 14;
    Painter::roundedRect(cr, 320 - w / 2, y, w, 5, 2.5);
    Painter::color(cr, 0xFFF3C0, 0.6 - i * 0.07);
    cairo_fill(cr);
  }
  // Stacks three tiers that get narrower upwards: half widths of 34s, 26s and 18s, each 46s high
  // and 22s above the last. They overlap by 24s and are filled together as one silhouette.
  auto pine = [&](double x, double y, double s) {
    for (int k = 0; k < 3; ++k) {
      double w = (34 - k * 8) * s;
      double top = y - (30 + k * 22) * s;
      cairo_move_to(cr, x, top - 20 * s);
      cairo_line_to(cr, x + w, top + 26 * s);
      cairo_line_to(cr, x - w, top + 26 * s);
      cairo_close_path(cr);
    }
    Painter::color(cr, 0x24406A);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 4 * s, y - 6 * s, 8 * s, 14 * s);
    Painter::color(cr, 0x3A2A3A);
    cairo_fill(cr);
  };
  pine(40, 470, 1.3);
  pine(95, 455, 0.9);
  pine(560, 470, 1.2);
  pine(610, 460, 0.9);
  cairo_move_to(cr, -10, 600);
  cairo_curve_to(cr, 150, 570, 450, 590, 640, 560);
  cairo_line_to(cr, 640, 640);
  cairo_line_to(cr, -10, 640);
  cairo_close_path(cr);
  Painter::color(cr, 0x3C7A5A);
  cairo_fill(cr);
}

// The light beams come before the sand and the plants, so they stay in the background. Bubbles
// come last and may pass in front of the fish.
void underwater(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, SCENE, SCENE);
  Painter::linear(cr, 0, 0, 0, SCENE, {{0, 0x4FD8EC}, {0.55, 0x2490D0}, {1, 0x1B5EA8}});
  cairo_fill(cr);
  // Each beam leans right and widens from 50 to 90 units. Its white fades to nothing at 520, so
  // the lower end shows no edge.
  for (int i = 0; i < 5; ++i) {
    double x = 60 + i * 130;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 50, 0);
    cairo_line_to(cr, x + 130, 520);
    cairo_line_to(cr, x + 40, 520);
    cairo_close_path(cr);
    Painter::linear(cr, 0, 0, 0, 520, {{0, Palette::WHITE, 0.22}, {1, Palette::WHITE, 0}});
    cairo_fill(cr);
  }
  cairo_move_to(cr, -10, 560);
  cairo_curve_to(cr, 200, 520, 400, 590, 640, 540);
  cairo_line_to(cr, 640, 640);
  cairo_line_to(cr, -10, 640);
  cairo_close_path(cr);
  Painter::linear(cr, 0, 530, 0, 630, {{0, 0xFFE3A0}, {1, 0xE9C276}});
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Roots at y = 600 and ends at 600 - h, so a weed with h = 250 reaches up to 350. The control
  // points swing 25 units left and then right for the wavy shape.
  auto weed = [&](double x, double h, std::uint32_t color) {
    cairo_move_to(cr, x, 600);
    cairo_curve_to(cr, x - 25, 600 - h * 0.3, x + 25, 600 - h * 0.6, x - 5, 600 - h);
    Painter::color(cr, color);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
  };
  weed(50, 220, 0x2FB36A);
  weed(80, 160, 0x48C97E);
  weed(560, 250, 0x2FB36A);
  weed(595, 180, 0x48C97E);
  weed(330, 120, 0x3FBF4F);
  auto coral = [&](double x, double y, std::uint32_t color) {
    // Each row is a line from the first pair to the second, as offsets from the foot. The last two
    // start halfway along the first two, at (-15, -30) and (5, -40), so moving a main branch means
    // moving its twig too.
    const double branches[][4] = {
        {0, 0, -30, -60}, {0, 0, 10, -80}, {0, 0, 40, -50}, {-15, -30, -45, -70}, {5, -40, 30, -100}};
    for (const auto& b : branches) {
      cairo_move_to(cr, x + b[0], y + b[1]);
      cairo_line_to(cr, x + b[2], y + b[3]);
    }
    Painter::color(cr, color);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
  };
  coral(180, 590, 0xFF7A9C);
  coral(460, 590, 0xFF9F4A);
  // The fish is designed facing right, around (0, 0). Tail first, then the body over its root,
  // then back fin, bands and eye.
  auto fish = [&](double x, double y, double s, bool left, std::uint32_t body, std::uint32_t fin) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A negative x scale mirrors the whole drawing, eye and bands included, so there is one design
    // for both directions.
    cairo_scale(cr, left ? -s : s, s);
    cairo_move_to(cr, -30, 0);
    cairo_line_to(cr, -52, -18);
    cairo_line_to(cr, -52, 18);
    cairo_close_path(cr);
    Painter::color(cr, fin);
    cairo_fill(cr);
    cairo_save(cr);
    // Squashes the circle to an ellipse 36 by about 22. The inner restore ends the squash before
    // the fin and the bands, whose coordinates count in full units.
    cairo_scale(cr, 1, 0.62);
    Painter::circle(cr, 0, 0, 36);
    cairo_restore(cr);
    Painter::color(cr, body);
    cairo_fill(cr);
    cairo_move_to(cr, -2, -21);
    cairo_curve_to(cr, 6, -34, 16, -30, 20, -18);
    Painter::color(cr, fin);
    cairo_fill(cr);
    for (double sx : {-8.0, 4.0}) {
      cairo_move_to(cr, sx, -20);
      cairo_curve_to(cr, sx + 6, -6, sx + 6, 6, sx, 20);
    }
    Painter::color(cr, Palette::WHITE, 0.6);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Painter::circle(cr, 20, -5, 6);
    Painter::color(cr, Palette::WHITE);
    cairo_fill(cr);
    Painter::circle(cr, 21.5, -5, 3);
    Painter::color(cr, Palette::NAVY);
    cairo_fill(cr);
    cairo_restore(cr);
  };
  fish(170, 170, 1.3, false, Palette::AMBER, Palette::CORAL);
  fish(450, 250, 1.0, true, Palette::GOLD, 0xFF8A3D);
  fish(300, 390, 1.1, false, 0xFF7A9C, 0xE0507A);
  fish(520, 430, 0.8, true, 0x9B7CFF, 0x6D52D6);
  fish(110, 330, 0.7, false, 0x7CFFC8, 0x2FB36A);
  Lcg rng(3);
  for (int i = 0; i < 22; ++i) {
    double x = rng.range(20, 610);
    double y = rng.range(20, 500);
    double r = rng.range(3, 10);
    Painter::circle(cr, x, y, r);
    Painter::color(cr, Palette::WHITE, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The glint's distance and size follow r, so it stays inside the ring of small and large
    // bubbles alike.
    Painter::circle(cr, x - r * 0.35, y - r * 0.35, r * 0.25);
    Painter::color(cr, Palette::WHITE, 0.8);
    cairo_fill(cr);
  }
}

// Night sky, stars and moon lie behind one dark hill; the row of houses stands in front of it,
// with the street along the bottom.
void nightTown(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, SCENE, SCENE);
  Painter::linear(cr, 0, 0, 0, 470, {{0, 0x1D2C74}, {0.55, 0x4E57BE}, {1, 0xC384C9}});
  cairo_fill(cr);
  Lcg rng(9);
  // Each star uses four values: x, y, size and then brightness. Taking one more or one fewer would
  // shift the values of the stars that follow.
  for (int i = 0; i < 60; ++i) {
    double x = rng.range(5, 625);
    double y = rng.range(5, 330);
    double r = rng.range(1.5, 4.5);
    Painter::star(cr, x, y, r * 1.6, r * 0.6, 4);
    Painter::color(cr, 0xFFF6D0, rng.range(0.5, 1.0));
    cairo_fill(cr);
  }
  Painter::radial(cr, 470, 130, 0, 120, {{0, 0xFFF1B0, 0.55}, {1, 0xFFF1B0, 0}});
  Painter::circle(cr, 470, 130, 120);
  cairo_fill(cr);
  cairo_save(cr);
  // Cuts the crescent with a clip. The even-odd rule keeps what lies in exactly one circle: the
  // moon without its bite, but also the part of the second circle outside the moon.
  Painter::circle(cr, 470, 130, 55);
  Painter::circle(cr, 495, 110, 48);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  // Filling only the moon's own circle leaves that outer part unpainted. The restore then removes
  // both the clip and the even-odd rule.
  Painter::circle(cr, 470, 130, 55);
  Painter::color(cr, 0xFFF1B0);
  cairo_fill(cr);
  cairo_restore(cr);
  hill(cr, 400, 360, 50, 0x3A3E8E, 0x2C2E6E);
  const std::uint32_t walls[] = {0xF7D9A8, 0xBFD8FF, 0xFFC2C2, 0xD8F5C8, 0xF7D9A8, 0xE6D0FF};
  const std::uint32_t roofs[] = {0xE5533A, 0x2D7BE0, 0x8E5AC8, 0xE5533A, 0x3FA34D, 0xFF9F1C};
  // The loop count must match the entries in walls and roofs. At a step of 102, the sixth house
  // starts at 528 and its roof ends at 612, inside the scene.
  for (int i = 0; i < 6; ++i) {
    double x = 18 + i * 102;
    // Odd houses stand 22 lower, and the third is raised by 20 to break the pattern: 470, 492,
    // 450, 492, 470, 492.
    double y = 470 + (i % 2) * 22 - (i == 2 ? 20 : 0);
    house(cr, x, y, 1.05, walls[i], roofs[i], 0xFFD66B);
    // A warm halo around the middle of the house, painted over it, so wall and windows are tinted
    // as well.
    Painter::radial(cr, x + 37, y + 25, 0, 45, {{0, 0xFFD66B, 0.35}, {1, 0xFFD66B, 0}});
    Painter::circle(cr, x + 37, y + 25, 45);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 560, SCENE, 70);
  Painter::linear(cr, 0, 560, 0, 630, {{0, 0x2F3A7A}, {1, 0x242A5E}});
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {
    Painter::roundedRect(cr, 10 + i * 72, 590, 40, 8, 4);
    Painter::color(cr, 0xFFD66B, 0.5);
    cairo_fill(cr);
  }
}

// Puts a scene into a 656-unit frame. The 630 scene at (13, 12) leaves 13 units left and right, 12
// above and 14 below.
void levelPicture(cairo_t* cr, void (*scene)(cairo_t*), std::uint32_t frameTop, std::uint32_t frameBottom) {
  Painter::roundedRect(cr, 0, 0, 656, 656, 20);
  Painter::linear(cr, 0, 0, 0, 656, {{0, frameTop}, {1, frameBottom}});
  cairo_fill(cr);
  Painter::roundedRect(cr, 2, 2, 652, 652, 18);
  Painter::color(cr, Palette::WHITE, 0.5);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_save(cr);
  // The clip cuts off what scenes draw beyond their square, such as hills that run from -10 to
  // 640. The translate gives each scene its own (0, 0), and the restore also discards line
  // settings that the scene changed.
  Painter::roundedRect(cr, 13, 12, SCENE, SCENE, 6);
  cairo_clip(cr);
  cairo_translate(cr, 13, 12);
  scene(cr);
  cairo_restore(cr);
  // This line runs 1 unit outside the scene and is 2 wide, so on the left it covers 11 to 13 and
  // stops where the picture starts.
  Painter::roundedRect(cr, 12, 11, SCENE + 2, SCENE + 2, 7);
  Painter::color(cr, 0x0B1A36, 0.45);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace

// Designs the tile on 128 units and scales it to size. The wrap offsets below must equal that
// side, or the copies would not meet at the edges.
void ArtBook::drawBackgroundTile(cairo_t* cr, double size) {
  cairo_save(cr);
  cairo_scale(cr, size / 128, size / 128);
  cairo_rectangle(cr, 0, 0, 128, 128);
  Painter::color(cr, 0x21509C);
  cairo_fill(cr);
  // Faint letters; each is drawn at every wrapped offset so the tile repeats without a seam.
  const struct {
    const char* text;
    double x;
    double y;
    double size;
    double turn;
  } marks[] = {{"A", 22, 30, 34, -0.25},
               {"Z", 86, 22, 26, 0.2},
               {"W", 64, 84, 30, 0.1},
               {"E", 112, 102, 24, -0.3},
               {"R", 18, 104, 22, 0.35}};
  TextStyle style;
  style.fill = 0x3868B4;
  for (const auto& mark : marks) {
    // Nine copies per letter. The E at x = 112 with size 24 comes close to the right edge; its
    // copy at 112 - 128 = -16 supplies on the left whatever crosses over.
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        cairo_save(cr);
        cairo_translate(cr, mark.x + dx * 128, mark.y + dy * 128);
        cairo_rotate(cr, mark.turn);
        style.size = mark.size;
        Painter::centered(cr, mark.text, 0, 0, style);
        cairo_restore(cr);
      }
    }
  }
  // The dots wrap in the same way, though none crosses an edge at present: the lowest ends at 124
  // + 2.2 = 126.2. The copies count once a dot is moved closer.
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (const auto& dot :
           {std::pair{52.0, 46.0}, std::pair{100.0, 62.0}, std::pair{40.0, 70.0}, std::pair{92.0, 124.0}}) {
        Painter::circle(cr, dot.first + dx * 128, dot.second + dy * 128, 2.2);
        Painter::color(cr, 0x3F73C0);
        cairo_fill(cr);
      }
    }
  }
  cairo_restore(cr);
}

// Maps the picture to a square from -1 to 1, so the round gradient stretches to an ellipse that
// fits any w and h. The gradient has to be set after the scale, because Cairo fixes a source to
// the transform in force at that moment.
void ArtBook::drawMask(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, w / 2, h / 2);
  // The corners are 1.414 from the centre, so radius 1.42 brings them almost to the full 0.55. The
  // middle of each side, at distance 1, gets about 0.25.
  Painter::radial(cr, 0, 0, 0, 1.42, {{0, 0x0B1A36, 0}, {0.5, 0x0B1A36, 0.05}, {1, 0x0B1A36, 0.55}});
  cairo_rectangle(cr, -1, -1, 2, 2);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Appends seven pictures to out: five framed scenes, the background tile and the vignette. Entries
// that are already there stay.
void ArtBook::addLevelPictures(std::vector<Picture>& out) {
  struct Level {
    void (*scene)(cairo_t*);
    std::uint32_t top;
    std::uint32_t bottom;
  };
  // The position decides the name: the first entry becomes backPicture1. Reordering the table
  // changes which scene each name shows.
  const Level levels[] = {{meadow, 0xFFD86B, 0xE89B1C},
                          {seaside, 0x7FD3FF, 0x2D8CD0},
                          {mountains, 0xF7A7C8, 0xB05AA8},
                          {underwater, 0x7FF0D8, 0x1FA58C},
                          {nightTown, 0xC2A8FF, 0x6A4FC8}};
  for (int i = 0; i < 5; ++i) {
    // A copy that the lambda takes by value. levels ends with this function, while the lambda is
    // handed on in out, so a reference into the table would dangle.
    Level level = levels[i];
    out.push_back({"backPicture" + std::to_string(i + 1), 656, 656,
                   [level](cairo_t* cr) { levelPicture(cr, level.scene, level.top, level.bottom); }, "gameBacksAtlas",
                   "gameBacksAtlas"});
  }
  out.push_back({"gamePanelBackgroundTile", 128, 128, [](cairo_t* cr) { drawBackgroundTile(cr, 128); },
                 "gameBacksAtlas", "gameBacksAtlas"});
  // The width and height appear twice, as picture size and as arguments to drawMask. They must
  // agree, or the gradient no longer fits the picture.
  out.push_back({"bgMask", 64, 96, [](cairo_t* cr) { drawMask(cr, 64, 96); }, "gameBacksAtlas", "gameBacksAtlas"});
}

}  // namespace zandle::tools
