/*
 * make wraps a fresh Pixmap's buffer in a cairo image surface and context. Callers draw through
 * context(), and finish() tears cairo down and rewrites those same bytes from ARGB words into
 * RGBA.
 */
#include "core/svg/raster/pixmap_canvas.h"

#include <cairo.h>

#include <cstring>
#include <utility>

namespace quarn::raster {

std::optional<PixmapCanvas> PixmapCanvas::make(std::uint32_t width, std::uint32_t height) {
  std::optional<Pixmap> pixmap = Pixmap::make(width, height);
  if (!pixmap) return std::nullopt;
  PixmapCanvas canvas(std::move(*pixmap));
  // cairo reports a failed create through the object's status rather than a null pointer, so both
  // surface and context are checked.
  if (cairo_surface_status(canvas.surface_.get()) != CAIRO_STATUS_SUCCESS ||
      cairo_status(canvas.context_.get()) != CAIRO_STATUS_SUCCESS) {
    return std::nullopt;
  }
  return canvas;
}

// Holding the Pixmap on the heap keeps the buffer the surface points into at one address while the
// canvas itself is moved, as make's return and by-value callers do.
PixmapCanvas::PixmapCanvas(Pixmap pixmap) : pixmap_(std::make_unique<Pixmap>(std::move(pixmap))) {
  // A row of ARGB32 is 4 bytes a pixel with no padding, which is the Pixmap's layout.
  surface_.reset(cairo_image_surface_create_for_data(
      pixmap_->rgba().data(), CAIRO_FORMAT_ARGB32, static_cast<int>(pixmap_->width()),
      static_cast<int>(pixmap_->height()), static_cast<int>(pixmap_->stride())));
  context_.reset(cairo_create(surface_.get()));
}

void PixmapCanvas::SurfaceDeleter::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }

void PixmapCanvas::ContextDeleter::operator()(cairo_t* context) const { cairo_destroy(context); }

Pixmap PixmapCanvas::finish() && {
  context_.reset();
  cairo_surface_flush(surface_.get());
  surface_.reset();
  argb_words_to_rgba(pixmap_->rgba());
  return std::move(*pixmap_);
}

void argb_words_to_rgba(std::span<std::uint8_t> pixels) {
  for (std::size_t at = 0; at + 4 <= pixels.size(); at += 4) {
    std::uint32_t word;
    std::memcpy(&word, pixels.data() + at, 4);
    // The shifts read the word's value, not its byte order in memory, so this works on either
    // endianness; e.g. word 0x80800000 gives R 0x80, G 0, B 0, A 0x80.
    pixels[at] = static_cast<std::uint8_t>(word >> 16);
    pixels[at + 1] = static_cast<std::uint8_t>(word >> 8);
    pixels[at + 2] = static_cast<std::uint8_t>(word);
    pixels[at + 3] = static_cast<std::uint8_t>(word >> 24);
  }
}

}  // namespace quarn::raster
