#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zandle::tools {

struct ColorStop {
  double offset;
  std::uint32_t rgb;
  double alpha = 1.0;
};

struct TextStyle {
  double size = 32;
  std::uint32_t fill = 0xFFFFFF;
  std::uint32_t fillBottom = 0;  // with gradient set, the fill runs from `fill` (top) to this
  bool gradient = false;
  std::uint32_t outline = 0x1B3F73;
  double outlineWidth = 0;  // width outside the glyph, in units
  double shadowOffset = 0;  // a soft drop shadow this far below
  double shadowAlpha = 0.35;
};

enum class Align { Left, Center, Right };

// Drawing helpers shared by every picture. All lengths are 1x units; the caller scales the context.
class Painter {
 public:
  static void setFontFile(std::string path);
  static cairo_font_face_t* font();  // the game's font, one face per thread

  static void color(cairo_t* cr, std::uint32_t rgb, double alpha = 1.0);
  static void linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<ColorStop> stops);
  static void radial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<ColorStop> stops);
  static void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
  static void circle(cairo_t* cr, double cx, double cy, double r);
  static void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
  // A soft shadow under a rounded rectangle, built from stacked translucent rings.
  static void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double blur, double alpha);

  static void useFont(cairo_t* cr, double size);
  static double textWidth(cairo_t* cr, std::string_view text, double size);
  static void text(cairo_t* cr, std::string_view text, double x, double baseline, const TextStyle& style,
                   Align align = Align::Center);
  // One string centred on (cx, cy) by its ink, not its advance: tile letters and icon glyphs.
  static void centered(cairo_t* cr, std::string_view text, double cx, double cy, const TextStyle& style);
  static std::vector<std::string> wrap(cairo_t* cr, std::string_view text, double size, double maxWidth);
  // Wrapped lines centred in the box, horizontally and vertically.
  static void paragraph(cairo_t* cr, std::string_view text, double x, double y, double w, double h,
                        const TextStyle& style, double lineHeight);
};

}  // namespace zandle::tools
