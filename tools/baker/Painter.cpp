/*
 * Wraps cairo with colours, shapes and styled text for the rest of the baker. Shape helpers only
 * add to the current path and leave filling to the caller, while softShadow and the text functions
 * paint at once. All text goes through useFont, which takes the calling thread's face from a
 * registry guarded by a mutex. Measuring also selects the font on the context, and text() relies
 * on that before it traces its outlines.
 */
#include "baker/Painter.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zandle::tools {

namespace {

// The mutex covers every other member. Each thread has its own face because a FreeType face must
// not be used by two threads at once, while the library object is shared.
struct FontRegistry {
  std::mutex mutex;
  std::string path;
  FT_Library library = nullptr;
  std::map<std::thread::id, cairo_font_face_t*> faces;
};

FontRegistry& registry() {
  static FontRegistry instance;
  return instance;
}

// Picks one byte of 0xRRGGBB and maps it to 0..1: 0x1B3F73 with shift 16 gives 27 / 255, about
// 0.106.
double channel(std::uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

void addStops(cairo_pattern_t* pattern, std::initializer_list<ColorStop> stops) {
  for (const ColorStop& stop : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, stop.offset, channel(stop.rgb, 16), channel(stop.rgb, 8),
                                      channel(stop.rgb, 0), stop.alpha);
  }
}

}  // namespace

// Call this before any drawing. A thread that already has a face keeps it, so a later path reaches
// only threads that have not asked for one yet.
void Painter::setFontFile(std::string path) {
  std::lock_guard lock(registry().mutex);
  registry().path = std::move(path);
}

cairo_font_face_t* Painter::font() {
  FontRegistry& reg = registry();
  // Held through the opening of the face as well, since opening faces on one shared library has to
  // be serialized. The result belongs to the registry and callers must not destroy it.
  std::lock_guard lock(reg.mutex);
  auto found = reg.faces.find(std::this_thread::get_id());
  if (found != reg.faces.end()) {
    return found->second;
  }
  if (!reg.library && FT_Init_FreeType(&reg.library) != 0) {
    throw std::runtime_error("cannot start FreeType");
  }
  FT_Face face = nullptr;
  if (FT_New_Face(reg.library, reg.path.c_str(), 0, &face) != 0) {
    throw std::runtime_error("cannot open the font " + reg.path);
  }
  // Faces stay open until the program ends: cairo caches scaled fonts that refer to them.
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  reg.faces.emplace(std::this_thread::get_id(), cairoFace);
  return cairoFace;
}

void Painter::color(cairo_t* cr, std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), alpha);
}

void Painter::linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<ColorStop> stops) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStops(pattern, stops);
  cairo_set_source(cr, pattern);
  // The context holds its own reference to the pattern, so this gives up only the one from
  // creation.
  cairo_pattern_destroy(pattern);
}

void Painter::radial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<ColorStop> stops) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  addStops(pattern, stops);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void Painter::roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side: a 100 x 20 box asked for radius 30 gets 10 and has
  // fully round ends.
  r = std::min({r, w / 2, h / 2});
  // Starts a separate outline, so no line is drawn from the previous point and several shapes can
  // share one fill. Cairo joins the four corner arcs with the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void Painter::circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void Painter::star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // The first vertex points straight up, and turn rotates the star clockwise in radians. Five
    // points give ten vertices 36 degrees apart, alternating between the outer and inner radius.
    double angle = turn - M_PI / 2 + i * M_PI / points;
    double r = (i % 2 == 0) ? outer : inner;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    } else {
      cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
  }
  cairo_close_path(cr);
}

void Painter::softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double blur, double alpha) {
  const int rings = 8;
  for (int i = rings; i >= 1; --i) {
    // Runs from the largest ring to the smallest: a blur of 16 grows the box by 16, 14 and so on
    // down to 2. The layers overlap, so the middle is darkest, yet slightly below alpha: 0.4
    // builds up to about 0.34.
    double grow = blur * i / rings;
    roundedRect(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow);
    cairo_set_source_rgba(cr, 0.05, 0.08, 0.2, alpha / rings);
    cairo_fill(cr);
  }
}

void Painter::useFont(cairo_t* cr, double size) {
  cairo_set_font_face(cr, font());
  cairo_set_font_size(cr, size);
  // Unhinted outlines and metrics, so the 2x drawing is the 1x drawing at twice the pixels.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double Painter::textWidth(cairo_t* cr, std::string_view text, double size) {
  useFont(cr, size);
  // Cairo needs a terminated string, which a string_view does not promise.
  std::string copy(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, copy.c_str(), &extents);
  // The advance counts side bearings and trailing spaces, so it can differ from the width of the
  // visible ink.
  return extents.x_advance;
}

void Painter::text(cairo_t* cr, std::string_view text, double x, double baseline, const TextStyle& style, Align align) {
  // Besides measuring, this sets the font used by the path calls below. It runs before cairo_save,
  // so the font stays selected on the context afterwards.
  double width = textWidth(cr, text, style.size);
  double left = align == Align::Left ? x : align == Align::Center ? x - width / 2 : x - width;
  std::string copy(text);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (style.shadowOffset > 0) {
    for (int i = 3; i >= 1; --i) {
      // The path is not part of the state that cairo_save keeps, so any path the caller had
      // pending is discarded here.
      cairo_new_path(cr);
      cairo_move_to(cr, left, baseline + style.shadowOffset);
      cairo_text_path(cr, copy.c_str());
      cairo_set_source_rgba(cr, 0.04, 0.07, 0.18, style.shadowAlpha / 3);
      // Three strokes of falling width fade the edge, each with a third of the alpha. Outline 3
      // and shadow 2 give 9.6, 8.4 and 7.2.
      cairo_set_line_width(cr, 2 * style.outlineWidth + style.shadowOffset * i * 0.6);
      cairo_stroke_preserve(cr);
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
  cairo_move_to(cr, left, baseline);
  cairo_text_path(cr, copy.c_str());
  if (style.outlineWidth > 0) {
    color(cr, style.outline);
    // A stroke is centred on the glyph's edge, so it is twice the wanted width. The fill comes
    // afterwards and covers the inner half.
    cairo_set_line_width(cr, 2 * style.outlineWidth);
    cairo_stroke_preserve(cr);
  }
  if (style.gradient) {
    // The gradient ends at the baseline. Below it cairo extends the last stop, so descenders take
    // the bottom colour.
    linear(cr, 0, baseline - style.size * 0.75, 0, baseline, {{0, style.fill}, {1, style.fillBottom}});
  } else {
    color(cr, style.fill);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void Painter::centered(cairo_t* cr, std::string_view text, double cx, double cy, const TextStyle& style) {
  useFont(cr, style.size);
  std::string copy(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, copy.c_str(), &extents);
  // Cancels the bearing so that the ink is centred: with cx 50, bearing 2 and width 20, text
  // starts at 38 and its ink covers 40 to 60.
  double left = cx - extents.x_bearing - extents.width / 2;
  double baseline = cy - extents.y_bearing - extents.height / 2;
  Painter::text(cr, text, left, baseline, style, Align::Left);
}

std::vector<std::string> Painter::wrap(cairo_t* cr, std::string_view text, double size, double maxWidth) {
  std::vector<std::string> lines;
  std::istringstream words{std::string(text)};
  std::string word;
  std::string line;
  while (words >> word) {
    std::string candidate = line.empty() ? word : line + " " + word;
    // A word wider than maxWidth gets a line to itself and is not split. Line breaks in the input
    // count as ordinary spaces, and blank text gives no lines.
    if (!line.empty() && textWidth(cr, candidate, size) > maxWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

void Painter::paragraph(cairo_t* cr, std::string_view text, double x, double y, double w, double h,
                        const TextStyle& style, double lineHeight) {
  std::vector<std::string> lines = wrap(cr, text, style.size, w);
  // Text taller than the box overflows equally above and below: three lines of 30 in a height of
  // 60 start 15 above y.
  double top = y + (h - lineHeight * static_cast<double>(lines.size())) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Puts the baseline below the middle of its line so the letters look centred: size 20 in a
    // line of 30 gives 15 + 7.2 = 22.2 from the line's top.
    double baseline = top + lineHeight * static_cast<double>(i) + lineHeight * 0.5 + style.size * 0.36;
    Painter::text(cr, lines[i], x + w / 2, baseline, style);
  }
}

}  // namespace zandle::tools
