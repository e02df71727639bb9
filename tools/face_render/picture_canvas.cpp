/*
 * Keeps a cairo ARGB32 surface and its drawing context, filled with a background when made. Each
 * pixmap drawn is converted word by word into a temporary cairo surface and painted over it, and
 * the surface is finally written out as a PNG.
 */
#include "tools/face_render/picture_canvas.h"

#include <cstdint>
#include <cstring>

namespace quarn::face_render {
namespace {

using SurfacePointer = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The premultiplied RGBA bytes as a cairo surface of premultiplied native-endian ARGB
// words, or null.
SurfacePointer surface_of(const raster::Pixmap& picture) {
  SurfacePointer surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(picture.width()),
                                                    static_cast<int>(picture.height())),
                         cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {nullptr, cairo_surface_destroy};
  // Pending drawing is flushed before the pixel data is written directly, as cairo requires.
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  // Rows are addressed with cairo's own stride, which need not match the pixmap's.
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get()));
  const auto bytes = picture.rgba();
  for (std::uint32_t y = 0; y < picture.height(); ++y) {
    for (std::uint32_t x = 0; x < picture.width(); ++x) {
      const std::uint8_t* rgba = &bytes[y * picture.stride() + std::size_t{x} * 4];
      // The bytes R, G, B, A become the word A<<24 | R<<16 | G<<8 | B, so (10, 20, 30, 255) gives
      // 0xFF0A141E; it is stored in native byte order, as ARGB32 expects.
      const std::uint32_t word = std::uint32_t{rgba[3]} << 24 | std::uint32_t{rgba[0]} << 16 |
                                 std::uint32_t{rgba[1]} << 8 | rgba[2];
      std::memcpy(data + y * stride + std::size_t{x} * 4, &word, 4);
    }
  }
  // Tells cairo its data changed outside its drawing calls, so later reads see the new pixels.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

}  // namespace

std::optional<PictureCanvas> PictureCanvas::make(raster::PixelSize size, Rgb background) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width), static_cast<int>(size.height));
  cairo_t* context = cairo_create(surface);
  // Wrapped before the status check, so both cairo objects are destroyed when the early return
  // drops the canvas.
  PictureCanvas canvas(surface, context);
  if (cairo_status(context) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  cairo_set_source_rgb(context, background.r / 255.0, background.g / 255.0, background.b / 255.0);
  cairo_paint(context);
  return canvas;
}

void PictureCanvas::draw(const raster::Pixmap& picture, int x, int y) {
  SurfacePointer source = surface_of(picture);
  // A surface that cannot be made leaves the canvas unchanged.
  if (!source) return;
  // No operator is set, so cairo's default OVER blends the picture's alpha with what is already
  // there.
  cairo_set_source_surface(context_.get(), source.get(), x, y);
  cairo_paint(context_.get());
}

Status PictureCanvas::write_png(const std::string& path) const {
  cairo_status_t status = cairo_surface_write_to_png(surface_.get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) return fail("Failed to write {}: {}", path, cairo_status_to_string(status));
  return {};
}

}  // namespace quarn::face_render
