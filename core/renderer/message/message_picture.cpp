/*
 * Renders the no-GPU message into a CPU pixmap with cairo. The pixmap is filled with black, then
 * the PNG logo is drawn scaled into the layout's square, then the text is built as SVG, parsed and
 * drawn shrunk to fit the width. Finally the RGBA bytes are repacked into 0x00RRGGBB words. The
 * logo and the text are drawn independently, so a failure in one only leaves that part out and
 * writes a Warn record.
 */
#include "core/renderer/message/message_picture.h"

#include "base/log.h"
#include "core/renderer/message/log_target.h"
#include "core/renderer/message/message_layout.h"
#include "core/renderer/message/message_text.h"
#include "core/svg/raster/drawing.h"
#include "core/svg/raster/pixmap_canvas.h"

#include <cairo.h>

#include <cstring>
#include <memory>
#include <optional>

namespace quarn {
namespace {

// Lets unique_ptr free a cairo surface with cairo_surface_destroy, so the decoded logo is released
// on every return path.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Hands cairo's PNG reader the bytes of the PNG, piece by piece.
struct PngReader {
  std::string_view rest;
  static cairo_status_t read(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    // When cairo asks for more bytes than remain, the PNG is truncated; the read fails rather than
    // copying past the view's end.
    if (length > reader->rest.size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->rest.data(), length);
    reader->rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
  }
};

Result<SurfacePtr> decode_png(std::string_view png) {
  PngReader reader{png};
  SurfacePtr image(cairo_image_surface_create_from_png_stream(&PngReader::read, &reader));
  // cairo reports a failed decode through the surface's status, not a null pointer, so the status
  // decides the result.
  if (const cairo_status_t status = cairo_surface_status(image.get()); status != CAIRO_STATUS_SUCCESS) {
    return fail(cairo_status_to_string(status));
  }
  return image;
}

void draw_logo(cairo_t* context, const MessageLayout& layout, std::string_view logo_png) {
  Result<SurfacePtr> logo = decode_png(logo_png);
  if (!logo.ok()) {
    log::warn(message_log_target, "Could not decode the logo: {}", logo.error().message);
    return;
  }
  const int logo_width = cairo_image_surface_get_width(logo->get());
  // A zero width would make the scale divide by zero, so the logo is skipped instead.
  if (logo_width <= 0) return;
  // The logo is scaled uniformly by its width alone: its width becomes logo_side, and a non-square
  // logo keeps its proportions.
  const double scale = static_cast<double>(layout.logo_side) / logo_width;
  // save and restore keep this translation, scale and source from carrying over into draw_text.
  cairo_save(context);
  cairo_translate(context, layout.logo_left, layout.logo_top);
  cairo_scale(context, scale, scale);
  cairo_set_source_surface(context, logo->get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BEST);  // bicubic
  cairo_set_operator(context, CAIRO_OPERATOR_OVER);
  cairo_paint(context);
  cairo_restore(context);
}

// The lines shrunk about the title's centre point on its baseline to at most 90 % of the
// window's width.
Status draw_text(cairo_t* context, std::uint32_t width, std::uint32_t height, const MessageLayout& layout,
                 const MessageTexts& texts) {
  Result<raster::Drawing> drawing = raster::parse_drawing(message_svg(width, height, layout, texts.title, texts.lines));
  if (!drawing.ok()) return fail(drawing.error().message);
  Result<std::optional<raster::DrawingRect>> ink = drawing->handle().ink_box();
  if (!ink.ok()) return fail(ink.error().message);
  // A drawing with no ink gives width 0, which message_fit_scale turns into scale 1.
  const float ink_width = ink->has_value() ? (*ink)->right - (*ink)->left : 0.0f;
  const double scale = message_fit_scale(ink_width, width);
  cairo_save(context);
  // The three steps are translate to the anchor, scale, then translate back, which scales about
  // (center_x, title_baseline). The title stays in place and the lines below it move up towards
  // it.
  cairo_translate(context, layout.center_x, layout.title_baseline);
  cairo_scale(context, scale, scale);
  cairo_translate(context, -layout.center_x, -layout.title_baseline);
  Status rendered = drawing->handle().render(context, nullptr);
  cairo_restore(context);
  return rendered;
}

std::vector<std::uint32_t> rgb_words(const raster::Pixmap& picture) {
  std::span<const std::uint8_t> bytes = picture.rgba();
  std::vector<std::uint32_t> words(bytes.size() / 4);
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The bytes are read as R, G, B, A, and the alpha byte is dropped. Because the canvas was
    // first painted opaque black, every pixel is already fully covered.
    words[i] = std::uint32_t{bytes[4 * i]} << 16 | std::uint32_t{bytes[4 * i + 1]} << 8 | bytes[4 * i + 2];
  }
  return words;
}

}  // namespace

std::vector<std::uint32_t> draw_message_picture(std::uint32_t width, std::uint32_t height,
                                                const MessageTexts& texts, std::string_view logo_png) {
  std::optional<raster::PixmapCanvas> canvas = raster::PixmapCanvas::make(width, height);
  // An empty vector tells the caller that no picture was made; MessageRenderer::render then draws
  // nothing.
  if (!canvas) return {};
  cairo_t* context = canvas->context();
  cairo_set_source_rgb(context, 0, 0, 0);
  cairo_paint(context);
  const MessageLayout layout = message_layout(width, height, texts.lines.size());
  draw_logo(context, layout, logo_png);
  if (Status drawn = draw_text(context, width, height, layout, texts); !drawn.ok()) {
    log::warn(message_log_target, "Could not lay out the message: {}", drawn.error().message);
  }
  // finish is called on an rvalue, so the canvas is moved and given up here.
  return rgb_words(std::move(*canvas).finish());
}

}  // namespace quarn
