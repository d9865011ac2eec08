/*
 * Draws letter tiles, panels, buttons and small icons as vector shapes into a Cairo context that
 * the caller supplies. Each shape is layered back to front from fills, gradients and strokes, with
 * paths and paint set through Painter. Nothing is kept between calls except what stays in the
 * context: its path, source and line settings. Cairo's save and restore cover the settings but not
 * the path, so a path must be consumed or cleared before the next shape begins. Tiles and letters
 * share a 63-unit grid, so equal position and size line them up.
 */
#include "baker/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "baker/Painter.h"
#include "baker/Palette.h"

namespace zandle::tools {

namespace {

// Scales each colour channel by f and drops the fraction. The clamp has to come before the
// channels are packed, because a value above 255 would spill into the next channel's bits.
// shade(0x2D7BE0, 1.35) gives 60, 166 and 302; the last is held at 255, so the result is 0x3CA6FF.
std::uint32_t shade(std::uint32_t rgb, double f) {
  auto part = [&](int shift) {
    double v = ((rgb >> shift) & 0xFF) * f;
    return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0));
  };
  return (part(16) << 16) | (part(8) << 8) | part(0);
}

// top and bottom are the two ends of the face's vertical gradient; edge is the flat colour that
// shows as a strip below the face.
struct TileColors {
  std::uint32_t top;
  std::uint32_t bottom;
  std::uint32_t edge;
};

TileColors colorsOf(TileLook look) {
  switch (look) {
    case TileLook::Valid:
      return {Palette::VALID_LIGHT, 0xA3E6AE, 0x58B566};
    case TileLook::Invalid:
      return {Palette::INVALID_LIGHT, 0xEE8A6C, 0xC24E38};
    case TileLook::LastValid:
      return {0x5ED46C, Palette::VALID, Palette::VALID_DARK};
    case TileLook::LastInvalid:
      return {Palette::INVALID, 0xC8382C, Palette::INVALID_DARK};
    case TileLook::Target:
      return {0xEF4B3F, 0xC62828, 0x7F1010};
    // Plain shares the return after the switch, which also catches a value outside the enum.
    // Without a default label, compilers that check enum switches can point out a new look that
    // has no colours.
    case TileLook::Plain:
      break;
  }
  return {Palette::IVORY, Palette::IVORY_SHADE, Palette::TILE_EDGE};
}

}  // namespace

// Works in 63-unit coordinates scaled to the requested size, so line widths and corner radii grow
// with the tile; size 126 doubles them all. The order is shadow, edge, face, stripes for the
// invalid looks, gloss, and last the mark that belongs to the look.
void ArtKit::tile(cairo_t* cr, TileLook look, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / TILE, size / TILE);
  TileColors colors = colorsOf(look);
  Painter::roundedRect(cr, 2, 3.5, 59, 58, 12);
  Painter::color(cr, Palette::NAVY, 0.22);
  cairo_fill(cr);
  Painter::roundedRect(cr, 2, 2, 59, 58, 12);
  Painter::color(cr, colors.edge);
  cairo_fill(cr);
  // The face is 53.5 high against the edge's 58, so the edge stays visible from y = 55.5 to 60 and
  // gives the tile its thickness.
  Painter::roundedRect(cr, 2, 2, 59, 53.5, 12);
  Painter::linear(cr, 0, 2, 0, 56, {{0, colors.top}, {1, colors.bottom}});
  cairo_fill_preserve(cr);
  if (look == TileLook::Invalid || look == TileLook::LastInvalid) {
    // Stripes tell an invalid word apart without its colour.
    cairo_save(cr);
    // The clip is needed because the stripes run well past the face; the restore below lifts it
    // again before the gloss is drawn.
    cairo_clip_preserve(cr);
    stripes(cr, 2, 2, 59, 54, 7, look == TileLook::Invalid ? 0xB8341F : 0x7A0E08, 0.28, 2.6);
    cairo_restore(cr);
  }
  // Drops the face outline that cairo_fill_preserve left behind, so the gloss starts from an empty
  // path.
  cairo_new_path(cr);
  Painter::roundedRect(cr, 6, 4.5, 51, 20, 9);
  Painter::linear(cr, 0, 4.5, 0, 24.5, {{0, Palette::WHITE, 0.55}, {1, Palette::WHITE, 0}});
  cairo_fill(cr);
  switch (look) {
    case TileLook::Valid:
      // The path is 1.5 units inside the face's left and top edges. Half of the 2.2 line lies
      // outside it, so the line starts at 2.4, still within the face, which starts at 2.
      Painter::roundedRect(cr, 3.5, 3.5, 56, 51, 10.5);
      Painter::color(cr, Palette::VALID_DARK, 0.9);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
      break;
    case TileLook::Invalid: {
      static const double dash[] = {5, 3.5};
      Painter::roundedRect(cr, 3.5, 3.5, 56, 51, 10.5);
      cairo_set_dash(cr, dash, 2, 0);
      Painter::color(cr, Palette::INVALID_DARK, 0.9);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
    }
    case TileLook::LastValid:
      Painter::roundedRect(cr, 3.8, 3.8, 55.4, 50.2, 10.2);
      Painter::color(cr, Palette::WHITE, 0.95);
      cairo_set_line_width(cr, 2.8);
      cairo_stroke(cr);
      Painter::circle(cr, 12, 12, 6.5);
      Painter::color(cr, Palette::WHITE);
      cairo_fill(cr);
      check(cr, 12, 12.3, 7, Palette::VALID_DARK, 2.2);
      break;
    case TileLook::LastInvalid: {
      static const double dash[] = {6, 3.5};
      Painter::roundedRect(cr, 3.8, 3.8, 55.4, 50.2, 10.2);
      cairo_set_dash(cr, dash, 2, 0);
      Painter::color(cr, Palette::WHITE, 0.95);
      cairo_set_line_width(cr, 2.8);
      cairo_stroke(cr);
      // Back to solid lines before the badge: cross strokes with whatever dash is set, and its
      // short arms would come out broken.
      cairo_set_dash(cr, nullptr, 0, 0);
      Painter::circle(cr, 12, 12, 6.5);
      Painter::color(cr, Palette::WHITE);
      cairo_fill(cr);
      cross(cr, 12, 12, 6, Palette::INVALID_DARK, 2.2);
      break;
    }
    case TileLook::Target: {
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      Painter::color(cr, Palette::WHITE, 0.9);
      cairo_set_line_width(cr, 2.5);
      Painter::circle(cr, 31.5, 29, 15);
      cairo_stroke(cr);
      Painter::circle(cr, 31.5, 29, 6);
      cairo_stroke(cr);
      // Four ticks at 0, 90, 180 and 270 degrees. They run from radius 10 to 21, so they cut
      // through the outer ring at 15 but stay clear of the inner one at 6.
      for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2;
        cairo_move_to(cr, 31.5 + 10 * std::cos(a), 29 + 10 * std::sin(a));
        cairo_line_to(cr, 31.5 + 21 * std::cos(a), 29 + 21 * std::sin(a));
      }
      cairo_stroke(cr);
      break;
    }
    case TileLook::Plain:
      break;
  }
  cairo_restore(cr);
}

// Expects a lower-case letter. Everything not listed scores 1, and that includes capitals: 'b'
// gives 7 but 'B' gives 1.
int ArtKit::letterValue(char lower) {
  switch (lower) {
    case 'b':
      return 7;
    case 'g':
      return 5;
    case 'c':
    case 'm':
    case 'p':
    case 't':
    case 'u':
      return 4;
    case 'd':
    case 'h':
    case 'l':
    case 'r':
    case 's':
      return 2;
    default:
      return 1;
  }
}

// Uses the same translate and scale as tile, so the glyph sits on the face and the value in its
// lower right corner. It paints no background, so the tile has to be drawn first.
void ArtKit::letter(cairo_t* cr, char upper, double x, double y, double size, bool withValue) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / TILE, size / TILE);
  TextStyle style;
  style.size = 38;
  style.fill = Palette::NAVY;
  Painter::centered(cr, std::string(1, upper), 30.5, 28.5, style);
  if (withValue) {
    TextStyle small;
    small.size = 11.5;
    small.fill = 0x34466B;
    // Plain ASCII arithmetic, valid for 'A' to 'Z' only: 'B' becomes 'b', which prints a 7.
    char lower = static_cast<char>(upper - 'A' + 'a');
    Painter::centered(cr, std::to_string(letterValue(lower)), 51, 47, small);
  }
  cairo_restore(cr);
}

void ArtKit::panel(cairo_t* cr, double x, double y, double w, double h, double r, std::uint32_t top,
                   std::uint32_t bottom, std::uint32_t border, double borderWidth, double shadow) {
  if (shadow > 0) {
    // The shadow's shape is narrower than the panel and starts lower, yet ends on the same bottom
    // line, since y + 0.6 * shadow + h - 0.6 * shadow is y + h.
    Painter::softShadow(cr, x + shadow * 0.2, y + shadow * 0.6, w - shadow * 0.4, h - shadow * 0.6, r, shadow, 0.45);
  }
  Painter::roundedRect(cr, x, y, w, h, r);
  Painter::linear(cr, 0, y, 0, y + h, {{0, top}, {1, bottom}});
  cairo_fill(cr);
  if (borderWidth > 0) {
    // A stroke is centred on its path, so the path moves in by half the width to keep the border
    // inside w by h. A 3.5 border on a radius of 22 uses 20.25, and its outer curve matches the
    // fill again.
    Painter::roundedRect(cr, x + borderWidth / 2, y + borderWidth / 2, w - borderWidth, h - borderWidth,
                         r - borderWidth / 2);
    Painter::color(cr, border);
    cairo_set_line_width(cr, borderWidth);
    cairo_stroke(cr);
  }
}

void ArtKit::hudPane(cairo_t* cr, double w, double h, bool lightTop) {
  panel(cr, 4, 3, w - 8, h - 10, 22, 0x2F6CC4, 0x173A73, 0x9ED0FF, 3.5, 5);
  if (lightTop) {
    cairo_save(cr);
    // This is the panel's area inside its 3.5 border (4 + 3.5 and 3 + 3.5). Clipping to it keeps
    // the square-cornered band off the border and the rounded corners.
    Painter::roundedRect(cr, 7.5, 6.5, w - 15, h - 17, 19);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, 42);
    Painter::linear(cr, 0, 6, 0, 42, {{0, Palette::WHITE}, {1, Palette::ICE}});
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 42, w, 2.5);
    Painter::color(cr, 0x9ED0FF);
    cairo_fill(cr);
    cairo_restore(cr);
  } else {
    Painter::roundedRect(cr, 12, 8, w - 24, 28, 14);
    Painter::linear(cr, 0, 8, 0, 36, {{0, Palette::WHITE, 0.28}, {1, Palette::WHITE, 0}});
    cairo_fill(cr);
  }
}

void ArtKit::inset(cairo_t* cr, double x, double y, double w, double h, double r) {
  Painter::roundedRect(cr, x, y, w, h, r);
  Painter::linear(cr, 0, y, 0, y + h, {{0, 0x1E4A8C}, {1, 0x2E68B8}});
  cairo_fill(cr);
  // Inner shadow along the top edge makes the field sit below the panel.
  cairo_save(cr);
  Painter::roundedRect(cr, x, y, w, h, r);
  cairo_clip(cr);
  // Only the top of this 10-wide stroke gets inside the clip. Its centre line is 2 above the
  // field, so it reaches 3 units in. At the sides it is 6 away and at the bottom 6 below, so its
  // 5-unit half width falls short there.
  Painter::roundedRect(cr, x - 6, y - 2, w + 12, h + 8, r + 4);
  Painter::color(cr, 0x0B1A36, 0.35);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  cairo_restore(cr);
  Painter::roundedRect(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5, r - 0.75);
  Painter::color(cr, Palette::WHITE, 0.55);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Draws a button that fills a w by h picture; h must be above 12 to leave a body. The dark base
// stays put while the face moves: it starts at 3 + 0 + 5 = 8 when released and at 3 + 2 + 3 = 8
// when pressed.
void ArtKit::pill(cairo_t* cr, double w, double h, std::uint32_t face, std::uint32_t rim, std::uint32_t deep,
                  bool pressed) {
  double bodyH = h - 12;
  double lift = pressed ? 2 : 0;
  double bevel = pressed ? 3 : 5;
  double r = bodyH / 2;
  Painter::softShadow(cr, 6, 6 + bevel + 1, w - 12, bodyH - 2, r, 4, 0.35);
  Painter::roundedRect(cr, 4, 3 + lift + bevel, w - 8, bodyH, r);
  Painter::color(cr, deep);
  cairo_fill(cr);
  Painter::roundedRect(cr, 4, 3 + lift, w - 8, bodyH, r);
  std::uint32_t top = pressed ? shade(face, 0.9) : face;
  // A pressed face is darkened twice at its foot, 0.9 * 0.9, or about 0.81 of the given colour.
  Painter::linear(cr, 0, 3 + lift, 0, 3 + lift + bodyH, {{0, Palette::WHITE}, {0.35, top}, {1, shade(top, 0.9)}});
  cairo_fill_preserve(cr);
  Painter::color(cr, rim);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  Painter::roundedRect(cr, 4 + r * 0.6, 6 + lift, w - 8 - r * 1.2, bodyH * 0.32, bodyH * 0.16);
  Painter::color(cr, Palette::WHITE, pressed ? 0.35 : 0.6);
  cairo_fill(cr);
}

// The radius leaves 5 units around the disc for rim and shadow. Pressing lowers the face by 2
// while the base stays at size / 2 + 2. For size 90 the face centre goes from 43 to 45 and the
// base stays at 47.
void ArtKit::roundButton(cairo_t* cr, double size, bool pressed, const std::function<void(cairo_t*)>& icon,
                         std::uint32_t face) {
  double cx = size / 2;
  double r = size / 2 - 5;
  double lift = pressed ? 2 : 0;
  double cy = size / 2 - 2 + lift;
  Painter::circle(cr, cx, size / 2 + 1.5, r + 1);
  Painter::color(cr, 0x0B1A36, 0.3);
  cairo_fill(cr);
  Painter::circle(cr, cx, cy + (pressed ? 2 : 4), r);
  Painter::color(cr, shade(face, 0.6));
  cairo_fill(cr);
  Painter::circle(cr, cx, cy, r);
  std::uint32_t top = pressed ? shade(face, 0.85) : face;
  // The bright spot is 0.3r left and 0.4r up, which is 0.5r from the centre. The far rim is
  // therefore 1.5r away, just where the gradient ends.
  Painter::radial(cr, cx - r * 0.3, cy - r * 0.4, 0, r * 1.5,
                  {{0, shade(top, 1.35)}, {0.6, top}, {1, shade(top, 0.8)}});
  cairo_fill_preserve(cr);
  Painter::color(cr, Palette::WHITE);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size / 90, size / 90);
  // The restore undoes the icon's transform and line settings but not its path, so the icon must
  // end with an empty path or its rest joins the gloss below. An empty std::function throws
  // std::bad_function_call here.
  icon(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy - r * 0.5);
  cairo_scale(cr, 1, 0.45);
  // Cairo transforms points as they are added, so the circle stays a flat ellipse after the
  // restore. The gloss is filled after the icon and lies over it.
  Painter::circle(cr, 0, 0, r * 0.62);
  cairo_restore(cr);
  Painter::color(cr, Palette::WHITE, pressed ? 0.12 : 0.25);
  cairo_fill(cr);
}

// The shapes point along +x, and angle is in radians. Cairo's y axis runs down, so a positive
// angle turns clockwise on screen and M_PI / 2 points down.
void ArtKit::arrow(cairo_t* cr, double cx, double cy, double angle, bool valid, double scale) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (valid) {
    // A solid, filled arrow head.
    cairo_move_to(cr, 6.2, 0);
    cairo_line_to(cr, -4.8, -6.3);
    cairo_line_to(cr, -2.6, 0);
    cairo_line_to(cr, -4.8, 6.3);
    cairo_close_path(cr);
    Painter::color(cr, Palette::WHITE);
    cairo_set_line_width(cr, 2.8);
    // The white line goes first and the fill covers its inner half, which leaves a halo of 1.4
    // units.
    cairo_stroke_preserve(cr);
    Painter::color(cr, Palette::VALID);
    cairo_fill(cr);
  } else {
    // An open chevron: a different shape, not only a different colour.
    cairo_move_to(cr, -3, -5);
    cairo_line_to(cr, 3.8, 0);
    cairo_line_to(cr, -3, 5);
    Painter::color(cr, Palette::WHITE);
    cairo_set_line_width(cr, 6.2);
    // The same path is stroked twice, 6.2 wide and then 3.2, so 1.5 units of white remain on each
    // side.
    cairo_stroke_preserve(cr);
    Painter::color(cr, Palette::INVALID);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The tick is s wide and centred on cx. The line width is separate and does not follow s, so a
// caller that enlarges the mark must raise both.
void ArtKit::check(cairo_t* cr, double cx, double cy, double s, std::uint32_t color, double width) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, cx - 0.5 * s, cy);
  cairo_line_to(cr, cx - 0.15 * s, cy + 0.35 * s);
  cairo_line_to(cr, cx + 0.5 * s, cy - 0.38 * s);
  Painter::color(cr, color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Each arm ends 0.4 * s from the centre, plus half the line width for the round cap.
void ArtKit::cross(cairo_t* cr, double cx, double cy, double s, std::uint32_t color, double width) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - 0.4 * s, cy - 0.4 * s);
  cairo_line_to(cr, cx + 0.4 * s, cy + 0.4 * s);
  cairo_move_to(cr, cx + 0.4 * s, cy - 0.4 * s);
  cairo_line_to(cr, cx - 0.4 * s, cy + 0.4 * s);
  Painter::color(cr, color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Lines slant down to the right at 45 degrees and are not clipped here; a caller has to clip if
// they must stay in the box. With gap 7 they are about 4.95 apart measured across, so a 2.6 line
// leaves about 2.35 free.
void ArtKit::stripes(cairo_t* cr, double x, double y, double w, double h, double gap, std::uint32_t color, double alpha,
                     double width) {
  cairo_save(cr);
  // Starting at -h covers the lower left corner, where the first line ends. The gap must be
  // positive, or the loop would not end.
  for (double d = -h; d < w + h; d += gap) {
    cairo_move_to(cr, x + d, y);
    cairo_line_to(cr, x + d + h, y + h);
  }
  Painter::color(cr, color, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void ArtKit::sparkle(cairo_t* cr, double cx, double cy, double r, std::uint32_t color, double alpha) {
  // The glow fades to nothing at r, so the circle filled with it shows no rim around the star.
  Painter::radial(cr, cx, cy, 0, r, {{0, color, alpha * 0.6}, {1, color, 0}});
  Painter::circle(cr, cx, cy, r);
  cairo_fill(cr);
  Painter::star(cr, cx, cy, r, r * 0.22, 4);
  Painter::color(cr, color, alpha);
  cairo_fill(cr);
}

// Cap and fuse come before the body, which hides their lower ends. When lit, the spark reaches
// 1.56r to the right and 1.5r above the centre, so the picture needs that much room.
void ArtKit::bomb(cairo_t* cr, double cx, double cy, double r, bool lit) {
  std::uint32_t body = lit ? 0x26304A : 0x8C929C;
  std::uint32_t light = lit ? 0x5D6B8C : 0xC9CED6;
  cairo_save(cr);
  Painter::circle(cr, cx + 2, cy + 4, r);
  Painter::color(cr, 0x0B1A36, 0.25);
  cairo_fill(cr);
  // The cap and the fuse.
  cairo_save(cr);
  // Moves to the upper right, 0.88r from the centre, and turns by 45 degrees so that the cap's top
  // faces outwards.
  cairo_translate(cr, cx + r * 0.62, cy - r * 0.62);
  cairo_rotate(cr, M_PI / 4);
  Painter::roundedRect(cr, -r * 0.28, -r * 0.26, r * 0.56, r * 0.4, r * 0.08);
  Painter::color(cr, lit ? 0x4A5778 : 0xA4AAB3);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, cx + r * 0.78, cy - r * 0.78);
  cairo_curve_to(cr, cx + r * 0.95, cy - r * 1.05, cx + r * 1.05, cy - r * 0.85, cx + r * 1.12, cy - r * 1.05);
  Painter::color(cr, lit ? 0xC89B5C : 0xB0B0B0);
  cairo_set_line_width(cr, r * 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Painter::circle(cr, cx, cy, r);
  Painter::radial(cr, cx - r * 0.35, cy - r * 0.35, 0, r * 1.25, {{0, light}, {0.55, body}, {1, 0x10141F}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.38, cy - r * 0.42);
  cairo_rotate(cr, -M_PI / 4);
  cairo_scale(cr, 1, 0.55);
  Painter::circle(cr, 0, 0, r * 0.28);
  cairo_restore(cr);
  Painter::color(cr, Palette::WHITE, 0.55);
  cairo_fill(cr);
  if (lit) {
    double sx = cx + r * 1.14;
    double sy = cy - r * 1.08;
    Painter::radial(cr, sx, sy, 0, r * 0.42, {{0, 0xFFF3A0, 0.95}, {0.5, Palette::AMBER, 0.6}, {1, Palette::CORAL, 0}});
    Painter::circle(cr, sx, sy, r * 0.42);
    cairo_fill(cr);
    Painter::star(cr, sx, sy, r * 0.3, r * 0.1, 6, 0.2);
    Painter::color(cr, 0xFFFBE0);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void ArtKit::trophy(cairo_t* cr, double cx, double cy, double s, bool gold) {
  std::uint32_t light = gold ? 0xFFE27A : 0xD7DCE2;
  std::uint32_t mid = gold ? Palette::GOLD : 0xAEB6C0;
  std::uint32_t dark = gold ? 0xD98A10 : 0x7E8792;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s / 60, s / 60);
  cairo_set_line_width(cr, 5);
  Painter::color(cr, dark);
  cairo_new_sub_path(cr);
  // Angles grow clockwise on screen, so this arc is the left half circle and the next one the
  // right half.
  cairo_arc(cr, -17, -12, 9, M_PI * 0.5, M_PI * 1.5);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 17, -12, 9, -M_PI * 0.5, M_PI * 0.5);
  cairo_stroke(cr);
  cairo_move_to(cr, -18, -24);
  cairo_line_to(cr, 18, -24);
  cairo_curve_to(cr, 18, 0, 10, 8, 0, 9);
  cairo_curve_to(cr, -10, 8, -18, 0, -18, -24);
  cairo_close_path(cr);
  Painter::linear(cr, -18, 0, 18, 0, {{0, light}, {0.45, mid}, {1, dark}});
  cairo_fill(cr);
  Painter::roundedRect(cr, -4, 8, 8, 10, 2);
  Painter::color(cr, dark);
  cairo_fill(cr);
  Painter::roundedRect(cr, -14, 17, 28, 9, 3);
  Painter::linear(cr, 0, 17, 0, 26, {{0, mid}, {1, dark}});
  cairo_fill(cr);
  if (gold) {
    Painter::star(cr, 0, -10, 8, 3.5, 5);
    Painter::color(cr, Palette::WHITE, 0.85);
    cairo_fill(cr);
  } else {
    // Without gold, a padlock covers the lower right of the cup. The shackle is stroked in the
    // body's colour, which is still the current source.
    Painter::roundedRect(cr, 6, 2, 16, 13, 2.5);
    Painter::color(cr, 0x5B6573);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 14, 2, 5, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Painter::circle(cr, 14, 8, 2);
    Painter::color(cr, 0xD7DCE2);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Draws around the current origin instead of taking a position, which suits the icon callback of
// roundButton. A size of 40 means no scaling.
void ArtKit::speaker(cairo_t* cr, double s, bool waves, bool crossed) {
  cairo_save(cr);
  cairo_scale(cr, s / 40, s / 40);
  // Shifts the speaker left to balance the waves or the cross on its right. The shift follows the
  // scale, so it is 6 design units at any size.
  cairo_translate(cr, waves || crossed ? -6 : 0, 0);
  cairo_move_to(cr, -14, -6);
  cairo_line_to(cr, -6, -6);
  cairo_line_to(cr, 4, -15);
  cairo_line_to(cr, 4, 15);
  cairo_line_to(cr, -6, 6);
  cairo_line_to(cr, -14, 6);
  cairo_close_path(cr);
  Painter::color(cr, Palette::WHITE);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 3.6);
  if (waves) {
    for (double r : {9.0, 16.0}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, 4, 0, r, -M_PI / 4, M_PI / 4);
      cairo_stroke(cr);
    }
  }
  if (crossed) {
    cross(cr, 17, 0, 16, Palette::WHITE, 3.6);
  }
  cairo_restore(cr);
}

// There is no save and restore here: round caps, the thin line width and the navy colour remain
// set in the context afterwards.
void ArtKit::clock(cairo_t* cr, double cx, double cy, double r) {
  Painter::circle(cr, cx, cy, r);
  Painter::color(cr, Palette::WHITE);
  cairo_fill_preserve(cr);
  Painter::color(cr, Palette::AMBER);
  cairo_set_line_width(cr, r * 0.18);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Painter::color(cr, Palette::NAVY);
  cairo_set_line_width(cr, r * 0.14);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - r * 0.6);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.45, cy + r * 0.1);
  cairo_stroke(cr);
}

// Draws a curved arrow from (x0, y0) to its tip at (x1, y1), bent towards (cx, cy). That bend
// point should be more than 14 units from the tip, because the shaft ends 14 units before it on
// the line between them.
void ArtKit::pointer(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  double angle = std::atan2(y1 - cy, x1 - cx);
  double bx = x1 - 14 * std::cos(angle);
  double by = y1 - 14 * std::sin(angle);
  auto path = [&] {
    cairo_move_to(cr, x0, y0);
    // Turns a quadratic curve into the cubic that Cairo needs: each control point lies two thirds
    // of the way from an end to the bend point. Ends at 0 and 60 with the bend at 30 give 20 and
    // 40.
    cairo_curve_to(cr, (x0 + 2 * cx) / 3, (y0 + 2 * cy) / 3, (bx + 2 * cx) / 3, (by + 2 * cy) / 3, bx, by);
  };
  auto head = [&] {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, bx + 11 * std::cos(angle + M_PI / 2), by + 11 * std::sin(angle + M_PI / 2));
    cairo_line_to(cr, bx + 11 * std::cos(angle - M_PI / 2), by + 11 * std::sin(angle - M_PI / 2));
    cairo_close_path(cr);
  };
  // All the white goes down before any amber, so no outline crosses the joint of shaft and head.
  // Both halos are 3 units: (13 - 7) / 2 on the shaft, 6 / 2 on the head.
  path();
  Painter::color(cr, Palette::WHITE);
  cairo_set_line_width(cr, 13);
  cairo_stroke(cr);
  head();
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  path();
  Painter::color(cr, Palette::AMBER);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  head();
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace zandle::tools
