#pragma once
// The window's picture in memory, drawn into with cairo and written as a PNG file.

#include "base/result.h"
#include "core/settings/rgb.h"
#include "core/svg/raster/geometry.h"
#include "core/svg/raster/pixmap.h"

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>

namespace quarn::face_render {

class PictureCanvas {
 public:
  // A canvas of the size filled with the colour; nothing when cairo cannot make it.
  static std::optional<PictureCanvas> make(raster::PixelSize size, Rgb background);

  // Lays the picture over the canvas with its top-left corner at pixel (x, y).
  void draw(const raster::Pixmap& picture, int x, int y);

  // Fails with "Failed to write {}: {}" with the path and cairo's message.
  Status write_png(const std::string& path) const;

 private:
  struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
  };

  PictureCanvas(cairo_surface_t* surface, cairo_t* context) : surface_(surface), context_(context) {}

  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
  std::unique_ptr<cairo_t, ContextDeleter> context_;
};

}  // namespace quarn::face_render
