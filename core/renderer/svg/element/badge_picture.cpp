/*
 * Decodes the embedded PNG once into a cairo image surface, then draws that surface scaled into
 * new pixmaps on request. decode streams the embedded bytes to cairo through read_piece, which
 * consumes a string_view in place. The Surface wrapper owns the cairo surface and destroys it with
 * the picture, and size and scaled both read that one surface.
 */
#include "core/renderer/svg/element/badge_picture.h"

#include "core/svg/raster/pixmap_canvas.h"

#include <cairo.h>

#include <cstring>

namespace quarn::element {
namespace {

// Hands cairo's PNG reader the embedded bytes in pieces.
cairo_status_t read_piece(void* closure, unsigned char* data, unsigned int length) {
  auto* rest = static_cast<std::string_view*>(closure);
  // A request longer than what remains is reported as a read error rather than a short copy, since
  // the callback must fill exactly `length` bytes.
  if (rest->size() < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, rest->data(), length);
  rest->remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

struct BadgePicture::Surface {
  explicit Surface(cairo_surface_t* surface) : surface(surface) {}
  ~Surface() { cairo_surface_destroy(surface); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  cairo_surface_t* surface;
};

BadgePicture::BadgePicture(std::unique_ptr<Surface> surface) : surface_(std::move(surface)) {}
BadgePicture::BadgePicture(BadgePicture&&) noexcept = default;
BadgePicture& BadgePicture::operator=(BadgePicture&&) noexcept = default;
BadgePicture::~BadgePicture() = default;

Result<BadgePicture> BadgePicture::decode() {
  std::string_view bytes = embedded::badge_picture();
  // The surface is wrapped before its status is checked, so an error surface returned by cairo is
  // still destroyed when `surface` goes out of scope.
  auto surface = std::make_unique<Surface>(cairo_image_surface_create_from_png_stream(read_piece, &bytes));
  if (cairo_status_t status = cairo_surface_status(surface->surface); status != CAIRO_STATUS_SUCCESS) {
    return fail(cairo_status_to_string(status));
  }
  return BadgePicture(std::move(surface));
}

raster::PixelSize BadgePicture::size() const {
  return {static_cast<std::uint32_t>(cairo_image_surface_get_width(surface_->surface)),
          static_cast<std::uint32_t>(cairo_image_surface_get_height(surface_->surface))};
}

std::optional<raster::Pixmap> BadgePicture::scaled(std::uint32_t width, std::uint32_t height) const {
  std::optional<raster::PixmapCanvas> canvas = raster::PixmapCanvas::make(width, height);
  if (!canvas) return std::nullopt;
  const raster::PixelSize picture = size();
  cairo_t* context = canvas->context();
  // Maps the picture's pixels onto the canvas: for example, 804 x 112 drawn into 201 x 28 scales
  // both axes by 0.25.
  cairo_scale(context, static_cast<double>(width) / picture.width, static_cast<double>(height) / picture.height);
  cairo_set_source_surface(context, surface_->surface, 0, 0);
  // The filter is set on the pattern that cairo_set_source_surface has just installed, so it has
  // to come after that call.
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BEST);
  cairo_set_operator(context, CAIRO_OPERATOR_OVER);
  cairo_paint_with_alpha(context, 1.0);
  return std::move(*canvas).finish();
}

}  // namespace quarn::element
