#pragma once
// Drawing into a Pixmap with cairo. cairo keeps its pictures as premultiplied ARGB in
// native-endian 32-bit words; finish() turns them into the Pixmap's RGBA bytes, and
// this is the only place where that conversion happens.
//
//   std::optional<PixmapCanvas> canvas = PixmapCanvas::make(width, height);
//   if (!canvas) return fail("Failed to create pixmap");
//   cairo_scale(canvas->context(), s, s);
//   ... render ...
//   Pixmap pixmap = std::move(*canvas).finish();

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "core/svg/raster/pixmap.h"

struct _cairo;          // cairo_t
struct _cairo_surface;  // cairo_surface_t

namespace quarn::raster {

class PixmapCanvas {
 public:
  // A transparent canvas; nothing when the Pixmap or the cairo surface cannot be made.
  static std::optional<PixmapCanvas> make(std::uint32_t width, std::uint32_t height);

  // The drawing context, with the identity transform when made.
  _cairo* context() const { return context_.get(); }
  std::uint32_t width() const { return pixmap_->width(); }
  std::uint32_t height() const { return pixmap_->height(); }

  // Ends the drawing and gives the picture as RGBA bytes.
  Pixmap finish() &&;

 private:
  struct SurfaceDeleter {
    void operator()(_cairo_surface* surface) const;
  };
  struct ContextDeleter {
    void operator()(_cairo* context) const;
  };

  explicit PixmapCanvas(Pixmap pixmap);

  // Declared in this order so that the context goes before the surface and the
  // surface before the pixels it draws into.
  std::unique_ptr<Pixmap> pixmap_;
  std::unique_ptr<_cairo_surface, SurfaceDeleter> surface_;
  std::unique_ptr<_cairo, ContextDeleter> context_;
};

// Turns premultiplied ARGB words in native byte order, as cairo stores them, into
// R, G, B, A bytes, in place.
void argb_words_to_rgba(std::span<std::uint8_t> pixels);

}  // namespace quarn::raster
