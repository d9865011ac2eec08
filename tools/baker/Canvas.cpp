/*
 * Wraps a Cairo image surface and its drawing context, giving both vector drawing and direct
 * access to pixel rows. Callers that mix the two must flush before touching rows and mark the
 * surface dirty after changing them, or Cairo may work from stale pixels.
 */
#include "baker/Canvas.h"

#include <stdexcept>

namespace zandle::tools {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      cr_(nullptr, cairo_destroy) {
  // Cairo reports a failed creation through the surface's status, not a null pointer. The context
  // is made only after this check.
  if (width <= 0 || height <= 0 || cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " canvas");
  }
  cr_.reset(cairo_create(surface_.get()));
}

std::uint32_t* Canvas::row(int y) {
  // The stride is in bytes and may include padding, so the offset is added before the cast. With a
  // stride of 40, row 3 starts at byte 120. The row number is not checked and must lie in 0 to
  // height - 1.
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get()) +
                                          static_cast<std::ptrdiff_t>(y) *
                                              cairo_image_surface_get_stride(surface_.get()));
}

const std::uint32_t* Canvas::row(int y) const {
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get()) +
                                                static_cast<std::ptrdiff_t>(y) *
                                                    cairo_image_surface_get_stride(surface_.get()));
}

void Canvas::flush() const { cairo_surface_flush(surface_.get()); }

void Canvas::markDirty() const { cairo_surface_mark_dirty(surface_.get()); }

void Canvas::writePng(const std::string& path) const {
  flush();
  if (cairo_surface_write_to_png(surface_.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path);
  }
}

std::vector<unsigned char> Canvas::encodePng() const {
  flush();
  std::vector<unsigned char> bytes;
  // Cairo delivers the PNG in chunks through a plain function pointer, so the lambda captures
  // nothing and reaches the vector through closure.
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface_.get(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot encode a PNG");
  }
  return bytes;
}

}  // namespace zandle::tools
