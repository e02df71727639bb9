/*
 * Wraps librsvg loading, sizing, measuring and rendering. load attaches the process's font
 * database when the text holds text elements, then parses, sets 96 dots per inch and resolves the
 * drawing's size in pixels; the handle keeps both fonts and size. measure and render pass the same
 * viewport from (0, 0) to that size. Each librsvg error becomes its trimmed message.
 */
#include "core/svg/raster/svg_handle.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <utility>

#include "base/float_text.h"

namespace quarn::raster {
namespace {

// The resolution of CSS pixels, and librsvg's default font size, for sides given in
// absolute units.
constexpr double dots_per_inch = 96;
constexpr double font_size = 12;

// This is a plain substring test, so "<textPath" or text inside a comment also counts; it only
// decides whether fonts are loaded.
bool holds_text(std::string_view text) {
  return text.find("<text") != std::string_view::npos || text.find("<tspan") != std::string_view::npos;
}

std::string take_message(GError* error) {
  // A null error gives "unknown error"; the GError is freed here, and trailing newlines and spaces
  // are cut.
  std::string message = error != nullptr ? error->message : "unknown error";
  if (error != nullptr) g_error_free(error);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message;
}

double length_in_pixels(const RsvgLength& length) {
  switch (length.unit) {
    // E.g. 1in, 2.54cm and 72pt all give 96 pixels, 2em gives 24 and 2ex 12; pixels and other
    // units pass through unchanged.
    case RSVG_UNIT_IN: return length.length * dots_per_inch;
    case RSVG_UNIT_CM: return length.length * dots_per_inch / 2.54;
    case RSVG_UNIT_MM: return length.length * dots_per_inch / 25.4;
    case RSVG_UNIT_PT: return length.length * dots_per_inch / 72;
    case RSVG_UNIT_PC: return length.length * dots_per_inch / 6;
    case RSVG_UNIT_EM: return length.length * font_size;
    case RSVG_UNIT_EX: return length.length * font_size / 2;
    default: return length.length;
  }
}

// A side given in percent is that share of the viewBox's side.
double side(const RsvgLength& length, double view_box_side) {
  // librsvg holds a percentage as a fraction, so 50% of a viewBox 200 wide is 0.5 × 200 = 100.
  return length.unit == RSVG_UNIT_PERCENT ? length.length * view_box_side : length_in_pixels(length);
}

// The width and height of the root element in pixels, a side in percent (or missing,
// which is 100%) taken from the viewBox.
Result<DrawingSize> drawing_size(RsvgHandle* handle) {
  double width = 0;
  double height = 0;
  // This call fails when the sides cannot be turned into pixels, as with percent or missing sides;
  // only then does the viewBox fill in.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
    RsvgLength width_length;
    RsvgLength height_length;
    gboolean has_view_box = FALSE;
    RsvgRectangle view_box;
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, &width_length, nullptr, &height_length,
                                         &has_view_box, &view_box);
    if (!has_view_box) return fail("The drawing has no size: its root element needs a width and height or a viewBox");
    width = side(width_length, view_box.width);
    height = side(height_length, view_box.height);
  }
  const DrawingSize size{static_cast<float>(width), static_cast<float>(height)};
  // The test is negated so that NaN fails too. Zero, negative and infinite sides, including
  // doubles too large for float, are refused.
  if (!(size.width > 0 && size.height > 0) || std::isinf(size.width) || std::isinf(size.height)) {
    return fail("The drawing has an invalid size of {} by {}", float_text(size.width), float_text(size.height));
  }
  return size;
}

}  // namespace

void SvgHandle::HandleDeleter::operator()(_RsvgHandle* handle) const { g_object_unref(handle); }

SvgHandle::SvgHandle(HandlePtr handle, DrawingSize size, std::shared_ptr<const FontDatabase> fonts)
    : handle_(std::move(handle)), size_(size), fonts_(std::move(fonts)) {}

Result<SvgHandle> SvgHandle::load(std::string_view text) {
  // The shared pointer keeps the font database alive for as long as the handle exists.
  std::shared_ptr<const FontDatabase> fonts = holds_text(text) ? system_fonts() : nullptr;
  GError* error = nullptr;
  HandlePtr handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  if (!handle) return fail(take_message(error));
  // This is the same 96 that length_in_pixels uses, so absolute units in the drawing agree with
  // the measured size.
  rsvg_handle_set_dpi(handle.get(), dots_per_inch);
  Result<DrawingSize> size = drawing_size(handle.get());
  if (!size.ok()) return forward_error(std::move(size));
  return SvgHandle(std::move(handle), size.value(), std::move(fonts));
}

Result<std::optional<DrawingRect>> SvgHandle::ink_box(const std::string& layer) const {
  return measure(layer.c_str());
}

Result<std::optional<DrawingRect>> SvgHandle::ink_box() const { return measure(nullptr); }

Result<std::optional<DrawingRect>> SvgHandle::measure(const char* layer) const {
  const RsvgRectangle viewport{0, 0, size_.width, size_.height};
  RsvgRectangle ink;
  GError* error = nullptr;
  // A null layer measures the whole document.
  if (!rsvg_handle_get_geometry_for_layer(handle_.get(), layer, &viewport, &ink, nullptr, &error)) {
    return fail(take_message(error));
  }
  // The test is negated, so zero, negative or NaN ink sides all mean the element paints nothing.
  if (!(ink.width > 0 && ink.height > 0)) return std::optional<DrawingRect>();
  return std::optional<DrawingRect>(DrawingRect{static_cast<float>(ink.x), static_cast<float>(ink.y),
                                                static_cast<float>(ink.x + ink.width),
                                                static_cast<float>(ink.y + ink.height)});
}

Status SvgHandle::render(cairo_t* context, const std::string* layer) const {
  const RsvgRectangle viewport{0, 0, size_.width, size_.height};
  GError* error = nullptr;
  const gboolean rendered =
      layer == nullptr ? rsvg_handle_render_document(handle_.get(), context, &viewport, &error)
                       : rsvg_handle_render_layer(handle_.get(), context, layer->c_str(), &viewport, &error);
  if (!rendered) return fail(take_message(error));
  return {};
}

}  // namespace quarn::raster
