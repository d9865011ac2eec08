// The tile view, the connection arrows and the board's covers, sweep and clips: all in gameAtlas.
#include <cmath>
#include <cstdio>

#include "baker/ArtBook.h"
#include "baker/ArtKit.h"
#include "baker/Lcg.h"
#include "baker/Painter.h"
#include "baker/Palette.h"

namespace zandle::tools {

namespace {

// Both page names are gameAtlas, since checkAtlases insists on that page for the tile faces, the
// letters and the tile animations at either set.
Picture game(std::string name, int w, int h, std::function<void(cairo_t*)> draw) {
  return {std::move(name), w, h, std::move(draw), "gameAtlas", "gameAtlas"};
}

}  // namespace

void ArtBook::addTiles(std::vector<Picture>& out) {
  const std::pair<const char*, TileLook> faces[] = {
      {"tileBg", TileLook::Plain},
      {"tileSelectedWrong", TileLook::Invalid},
      {"tileSelectedCorrect", TileLook::Valid},
      {"tileLastSelectedWrong", TileLook::LastInvalid},
      {"tileLastSelectedCorrect", TileLook::LastValid},
      {"tileMarkedByPowerupBg", TileLook::Target},
  };
  for (const auto& [name, look] : faces) {
    TileLook chosen = look;
    out.push_back(game(name, 63, 63, [chosen](cairo_t* cr) { ArtKit::tile(cr, chosen); }));
  }
  out.push_back(game("tileMarkedForDestroyBg", 63, 63, [](cairo_t* cr) {
    Painter::roundedRect(cr, 1, 1, 61, 61, 13);
    Painter::radial(cr, 31.5, 31.5, 6, 40,
                    {{0, Palette::GOLD, 0.15}, {0.6, Palette::AMBER, 0.45}, {1, Palette::CORAL, 0.8}});
    cairo_fill(cr);
    // Cracks spreading from the centre.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Painter::color(cr, 0x7A2A08, 0.65);
    cairo_set_line_width(cr, 1.8);
    // Each row is a start, a bend and an end point. All four cracks share one path and one stroke,
    // so the 0.65 opacity does not build up where they meet at (31, 30).
    const double cracks[][6] = {
        {31, 30, 22, 20, 12, 16}, {31, 30, 42, 22, 50, 10}, {31, 30, 38, 42, 46, 54}, {31, 30, 20, 40, 10, 44}};
    for (const auto& c : cracks) {
      cairo_move_to(cr, c[0], c[1]);
      cairo_line_to(cr, c[2], c[3]);
      cairo_line_to(cr, c[4], c[5]);
    }
    cairo_stroke(cr);
    Painter::roundedRect(cr, 2.5, 2.5, 58, 58, 12);
    Painter::color(cr, Palette::AMBER, 0.95);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }));
  for (char c = 'a'; c <= 'z'; ++c) {
    char upper = static_cast<char>(c - 'a' + 'A');
    // The picture's name keeps the small letter while the tile shows the capital: a_normal draws
    // A. The checker recognises letters by the _normal suffix.
    out.push_back(
        game(std::string(1, c) + "_normal", 63, 63, [upper](cairo_t* cr) { ArtKit::letter(cr, upper, 0, 0); }));
  }
  // The pulse on the last tile of a valid word: a bright ring that breathes around the tile.
  const int pulseFrames = 16;
  for (int i = 0; i < pulseFrames; ++i) {
    // Dividing by 16 rather than 15 leaves out a repeat of frame 1, so the loop closes evenly. The
    // fifth frame has phase 1 and the thirteenth phase -1, so glow swings between 1 and 0.1.
    double phase = std::sin(2 * M_PI * i / pulseFrames);
    out.push_back(game(frameName("lastTileAnimation", i + 1), 65, 65, [phase](cairo_t* cr) {
      double glow = 0.55 + 0.45 * phase;
      // A 5 unit stroke centred 2.5 in from the edge just touches the border of the 65 unit
      // canvas; a wider one would be cut off.
      Painter::roundedRect(cr, 2.5, 2.5, 60, 60, 13);
      Painter::color(cr, 0xFFF6A8, 0.35 * glow);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      Painter::roundedRect(cr, 2.5, 2.5, 60, 60, 13);
      Painter::color(cr, Palette::WHITE, 0.55 + 0.45 * glow);
      cairo_set_line_width(cr, 2.2 + 1.2 * glow);
      cairo_stroke(cr);
    }));
  }
  // Arrows: the chevron points from this tile toward the next chosen one.
  struct Direction {
    const char* name;
    int w;
    int h;
    double angle;
  };
  // Angles follow cairo's downward y axis, so N is -90 degrees and SE is +45.
  const Direction directions[] = {{"N", 19, 19, -M_PI / 2}, {"NE", 46, 46, -M_PI / 4},    {"E", 20, 18, 0},
                                  {"SE", 46, 46, M_PI / 4}, {"S", 19, 19, M_PI / 2},      {"SW", 46, 46, 3 * M_PI / 4},
                                  {"W", 20, 18, M_PI},      {"NW", 46, 46, -3 * M_PI / 4}};
  for (const Direction& d : directions) {
    for (bool valid : {true, false}) {
      Direction dir = d;
      // The names come out as tileArrowNEcorrect and tileArrowNEwrong. checkAtlases pairs them by
      // those endings and wants equal sizes.
      out.push_back(game(std::string("tileArrow") + d.name + (valid ? "correct" : "wrong"), d.w, d.h,
                         [dir, valid](cairo_t* cr) { ArtKit::arrow(cr, dir.w / 2.0, dir.h / 2.0, dir.angle, valid); }));
    }
  }
}

void ArtBook::addBoard(std::vector<Picture>& out) {
  out.push_back(game("emptyTileCover", 63, 63, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 63, 63);
    Painter::color(cr, Palette::SLATE);
    cairo_fill(cr);
    Painter::roundedRect(cr, 3, 3, 57, 57, 10);
    Painter::linear(cr, 0, 3, 0, 60, {{0, Palette::SLATE_DARK}, {1, 0x34486A}});
    cairo_fill(cr);
    Painter::roundedRect(cr, 3.5, 3.5, 56, 56, 9.5);
    Painter::linear(cr, 0, 3, 0, 60, {{0, 0x0E1628, 0.7}, {0.5, 0x0E1628, 0}, {1, 0x6F86AE, 0.6}});
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Painter::circle(cr, 31.5, 31.5, 3);
    Painter::color(cr, 0x4A5F86, 0.6);
    cairo_fill(cr);
  }));
  out.push_back(game("shadow", 64, 16, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 64, 16);
    // The gradient varies only with y, so every row is one colour. checkStretchable depends on
    // this, because the picture is stretched sideways.
    Painter::linear(cr, 0, 0, 0, 16, {{0, 0x0B1226, 0.75}, {0.5, 0x0B1226, 0.3}, {1, 0x0B1226, 0}});
    cairo_fill(cr);
  }));
  out.push_back(game("emptyLineBlick1", 126, 63, [](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 63, 31.5);
    // Doubling x turns the circle of radius 30 into an ellipse 120 wide and 60 high. The restore
    // comes before the sparkles so that they keep their shape.
    cairo_scale(cr, 2, 1);
    Painter::radial(cr, 0, 0, 0, 30, {{0, Palette::WHITE, 0.95}, {0.35, 0xFFF6C8, 0.55}, {1, Palette::WHITE, 0}});
    Painter::circle(cr, 0, 0, 30);
    cairo_fill(cr);
    cairo_restore(cr);
    ArtKit::sparkle(cr, 63, 31.5, 16, Palette::WHITE, 0.9);
    ArtKit::sparkle(cr, 40, 22, 7, Palette::WHITE, 0.7);
    ArtKit::sparkle(cr, 88, 40, 6, Palette::WHITE, 0.7);
  }));
  // A tile bursting: it swells and cracks, its quarters fly apart, sparkles fade.
  const int matchFrames = 4;
  for (int i = 0; i < matchFrames; ++i) {
    double t = static_cast<double>(i) / (matchFrames - 1);
    out.push_back(game(frameName("tileMatchAnimation", i + 1), 63, 63, [t](cairo_t* cr) {
      double fade = 1 - t;
      // Only frame 1, where t is 0, takes this branch: a whole tile with cracks. The later frames
      // have t at 1/3, 2/3 and 1.
      if (t < 0.01) {
        cairo_save(cr);
        cairo_translate(cr, 31.5, 31.5);
        cairo_scale(cr, 1.0, 1.0);
        cairo_translate(cr, -31.5, -31.5);
        ArtKit::tile(cr, TileLook::LastValid);
        cairo_restore(cr);
        Painter::color(cr, Palette::WHITE, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, 31, 6);
        cairo_line_to(cr, 27, 22);
        cairo_line_to(cr, 35, 33);
        cairo_line_to(cr, 29, 52);
        cairo_move_to(cr, 8, 30);
        cairo_line_to(cr, 35, 33);
        cairo_line_to(cr, 56, 26);
        cairo_stroke(cr);
        return;
      }
      // At t = 1/3 the quarters are 18.7 wide with centres 12 apart, so they still overlap; at 2/3
      // they are 15.4 wide and 18 apart, so gaps have opened.
      double spread = 9 * t + 3;
      for (int q = 0; q < 4; ++q) {
        double dx = (q % 2 == 0 ? -1 : 1) * spread;
        double dy = (q < 2 ? -1 : 1) * spread;
        double s = 22 * (1 - 0.45 * t);
        Painter::roundedRect(cr, 31.5 + dx - s / 2, 31.5 + dy - s / 2, s, s, 5);
        Painter::color(cr, Palette::VALID, fade * 0.95);
        cairo_fill_preserve(cr);
        Painter::color(cr, Palette::WHITE, fade * 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      }
      // Every frame restarts the generator from the same seed and draws three numbers per sparkle
      // in the same order, so a sparkle keeps its direction from frame to frame and only t moves
      // it. Changing the order or number of draws changes the whole pattern.
      Lcg rng(7);
      for (int k = 0; k < 7; ++k) {
        double angle = rng.range(0, 2 * M_PI);
        double dist = 8 + 20 * t * rng.range(0.7, 1.1);
        // The floor of 0.08 keeps a faint trace in the last frame, where fade is 0 and the
        // quarters have vanished.
        ArtKit::sparkle(cr, 31.5 + dist * std::cos(angle), 31.5 + dist * std::sin(angle),
                        rng.range(3, 6) * (1 - 0.5 * t), k % 2 ? Palette::GOLD : Palette::WHITE, std::max(0.08, fade));
      }
    }));
  }
  // The star-burst that reveals a cleared cell.
  const int burstFrames = 8;
  for (int i = 0; i < burstFrames; ++i) {
    double t = static_cast<double>(i) / (burstFrames - 1);
    out.push_back(game(frameName("emptyLineTileAnimation", i + 1), 111, 111, [t](cairo_t* cr) {
      double c = 55.5;
      // The burst opens fast and then slows, as r follows the square root of t, while alpha drops
      // late. At t = 1 alpha is 0, so the last frame is fully transparent; the glow's radius of
      // 57.2 there would otherwise be cut by the canvas, which reaches 55.5.
      double alpha = 1 - t * t;
      double r = 16 + 36 * std::sqrt(t);
      Painter::radial(cr, c, c, 0, r * 1.1,
                      {{0, Palette::WHITE, alpha}, {0.4, 0xFFF2B0, alpha * 0.7}, {1, Palette::GOLD, 0}});
      Painter::circle(cr, c, c, r * 1.1);
      cairo_fill(cr);
      Painter::star(cr, c, c, r, r * 0.38, 8, t * 0.6);
      Painter::color(cr, 0xFFF6C8, alpha * 0.85);
      cairo_fill(cr);
      Painter::circle(cr, c, c, r * 0.95);
      Painter::color(cr, Palette::WHITE, alpha * 0.6);
      cairo_set_line_width(cr, 3 * (1 - t) + 0.5);
      cairo_stroke(cr);
      for (int k = 0; k < 6; ++k) {
        double a = k * M_PI / 3 + 0.3;
        double d = 10 + 40 * t;
        ArtKit::sparkle(cr, c + d * std::cos(a), c + d * std::sin(a), 6 * (1 - t) + 1.5, Palette::WHITE, alpha);
      }
    }));
  }
}

}  // namespace zandle::tools
