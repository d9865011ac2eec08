#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace zandle::tools {

enum class TileLook { Plain, Valid, Invalid, LastValid, LastInvalid, Target };

// The shapes the pictures share: tiles, panels, buttons, icons and marks.
class ArtKit {
 public:
  static constexpr double TILE = 63;

  static void tile(cairo_t* cr, TileLook look, double x = 0, double y = 0, double size = TILE);
  static void letter(cairo_t* cr, char upper, double x, double y, double size = TILE, bool withValue = true);
  static int letterValue(char lower);

  static void panel(cairo_t* cr, double x, double y, double w, double h, double r, std::uint32_t top,
                    std::uint32_t bottom, std::uint32_t border, double borderWidth, double shadow = 6);
  // The deep-blue heads-up pane; with a light band, the blue titles on top of it stay readable.
  static void hudPane(cairo_t* cr, double w, double h, bool lightTop);
  static void inset(cairo_t* cr, double x, double y, double w, double h, double r);
  static void pill(cairo_t* cr, double w, double h, std::uint32_t face, std::uint32_t rim, std::uint32_t deep,
                   bool pressed);
  // A round blue button; `icon` draws in white around (0, 0) on a 90-unit button.
  static void roundButton(cairo_t* cr, double size, bool pressed, const std::function<void(cairo_t*)>& icon,
                          std::uint32_t face = 0x2D7BE0);

  static void arrow(cairo_t* cr, double cx, double cy, double angle, bool valid, double scale = 1.0);
  static void check(cairo_t* cr, double cx, double cy, double s, std::uint32_t color, double width);
  static void cross(cairo_t* cr, double cx, double cy, double s, std::uint32_t color, double width);
  static void stripes(cairo_t* cr, double x, double y, double w, double h, double gap, std::uint32_t color,
                      double alpha, double width);
  static void sparkle(cairo_t* cr, double cx, double cy, double r, std::uint32_t color, double alpha);
  static void bomb(cairo_t* cr, double cx, double cy, double r, bool lit);
  static void trophy(cairo_t* cr, double cx, double cy, double s, bool gold);
  static void speaker(cairo_t* cr, double s, bool waves, bool crossed);
  static void clock(cairo_t* cr, double cx, double cy, double r);
  static void pointer(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1);
};

}  // namespace zandle::tools
