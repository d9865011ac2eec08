#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zandle::tools {

// An ARGB (premultiplied) image surface and its drawing context.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }

  // Row-major pixels; call flush() after drawing with cairo and before reading them.
  std::uint32_t* row(int y);
  const std::uint32_t* row(int y) const;
  void flush() const;
  void markDirty() const;

  void writePng(const std::string& path) const;
  std::vector<unsigned char> encodePng() const;

 private:
  int width_;
  int height_;
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr_;
};

}  // namespace zandle::tools
