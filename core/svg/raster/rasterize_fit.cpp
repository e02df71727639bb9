/*
 * Parses the text, fits its size into the box and draws the whole document onto a canvas of the
 * fitted size. It then hands back the finished RGBA pixmap.
 */
#include <cairo.h>

#include <utility>

#include "core/svg/raster/fit.h"
#include "core/svg/raster/pixmap_canvas.h"
#include "core/svg/raster/rasterize.h"
#include "core/svg/raster/svg_handle.h"

namespace quarn::raster {

Result<Pixmap> rasterize_fit(std::string_view text, std::uint32_t width, std::uint32_t height) {
  // The whole drawing needs no element lookup, so librsvg parses the text alone.
  Result<SvgHandle> handle = SvgHandle::load(text);
  if (!handle.ok()) return fail("Failed to parse SVG: {}", handle.error().message);
  const float scale = fit_scale(handle->size(), width, height);
  const PixelSize size = scaled_size(handle->size(), scale);
  std::optional<PixmapCanvas> canvas = PixmapCanvas::make(size.width, size.height);
  if (!canvas) return fail("Failed to create pixmap");
  // render maps drawing units one to one onto context units, so scaling the context first makes
  // each drawing unit cover scale pixels.
  cairo_scale(canvas->context(), scale, scale);
  if (Status rendered = handle->render(canvas->context(), nullptr); !rendered.ok()) {
    return fail("Failed to render SVG: {}", rendered.error().message);
  }
  return std::move(*canvas).finish();
}

}  // namespace quarn::raster
