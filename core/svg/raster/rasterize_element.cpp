/*
 * Renders one <g> of a loaded drawing in two ways. In place, the whole drawing is fitted into the
 * caller's box and only the group's layer is drawn on that full-size canvas. Trimmed, the group's
 * ink box at the given scale sizes the canvas, and the box's corner is moved to pixel (0, 0). The
 * layer is drawn from the drawing itself, or from a staged copy when it reaches off the page. The
 * result is then scanned for alpha above faint_alpha to give the visible rectangle in drawing
 * units.
 */
#include <cairo.h>

#include <cmath>
#include <optional>
#include <utility>

#include "base/numeric.h"
#include "core/svg/raster/fit.h"
#include "core/svg/raster/pixmap_canvas.h"
#include "core/svg/raster/rasterize.h"
#include "core/svg/raster/staged_text.h"

namespace quarn::raster {
namespace {

// Alpha above this counts as visible.
constexpr std::uint8_t faint_alpha = 15;

struct PixelBounds {
  std::uint32_t min_column;
  std::uint32_t min_row;
  std::uint32_t max_column;
  std::uint32_t max_row;
};

Failure<Error> no_visible_area(std::string_view id) { return fail("Element '{}' has no visible area", id); }

// A group's target supplies the layer name and node index used by rendering and staging below.
Result<const ElementTarget*> find_group(const Drawing& drawing, std::string_view id) {
  const ElementTarget* target = drawing.find(id);
  if (target == nullptr) return fail("Element '{}' not found in SVG", id);
  if (!target->is_group) return fail("Element '{}' must be a group <g>", id);
  return target;
}

// The group's bounding box in drawing units, as it paints when rendered alone.
Result<DrawingRect> painted_box(const Drawing& drawing, const ElementTarget& target, std::string_view id) {
  // An empty optional means the group paints nothing (no positive ink width and height), which
  // becomes the no-visible-area error.
  Result<std::optional<DrawingRect>> box = drawing.handle().ink_box(target.layer);
  if (!box.ok()) return fail("Failed to render SVG: {}", box.error().message);
  if (!box.value()) return no_visible_area(id);
  return **box;
}

Result<Pixmap> render_layer(const SvgHandle& handle, const ElementTarget& target, PixmapCanvas canvas) {
  if (Status rendered = handle.render(canvas.context(), &target.layer); !rendered.ok()) {
    return fail("Failed to render SVG: {}", rendered.error().message);
  }
  return std::move(canvas).finish();
}

// Off the page, results of opacity, masks and filters would be lost, so only a box wholly inside
// (0, 0) to the page size is drawn from the drawing directly.
bool lies_on_page(const DrawingRect& box, DrawingSize page) {
  return box.left >= 0 && box.top >= 0 && box.right <= page.width && box.bottom <= page.height;
}

// The page a group off the page is drawn on: its box with half the box's size more on
// each side, in whole pixels at `scale`, so that what reaches past the box (a blur) is
// not cut at the box's edge.
DrawingRect staged_page(const DrawingRect& box, float scale) {
  // E.g. a box 10 wide at scale 3 spans 30 pixels; half is 15, so 5 units go on each side.
  // Rounding up to whole pixels keeps the later shift a whole number of pixels.
  const float margin_x = std::ceil((box.right - box.left) * scale / 2) / scale;
  const float margin_y = std::ceil((box.bottom - box.top) * scale / 2) / scale;
  return {box.left - margin_x, box.top - margin_y, box.right + margin_x, box.bottom + margin_y};
}

// The group drawn into the canvas of its box at `scale`. A group off the page is drawn
// from a text of its own with a page around it (see staged_text.h).
Result<Pixmap> render_trimmed(const Drawing& drawing, const ElementTarget& target, const DrawingRect& box,
                              float scale, PixmapCanvas canvas) {
  cairo_scale(canvas.context(), scale, scale);
  if (lies_on_page(box, drawing.size())) {
    cairo_translate(canvas.context(), -box.left, -box.top);
    return render_layer(drawing.handle(), target, std::move(canvas));
  }
  const DrawingRect page = staged_page(box, scale);
  Result<SvgHandle> staged = SvgHandle::load(staged_text(drawing.source(), target.node, drawing.size(), page));
  if (!staged.ok()) return fail("Failed to render SVG: {}", staged.error().message);
  // The staged handle's origin is the page's corner, so a point x lands at x - page.left. Shifting
  // by page.left - box.left puts box.left back at 0, e.g. -5 units for a 5-unit margin.
  cairo_translate(canvas.context(), page.left - box.left, page.top - box.top);
  return render_layer(staged.value(), target, std::move(canvas));
}

std::optional<PixelBounds> visible_bounds(const Pixmap& pixmap) {
  std::optional<PixelBounds> bounds;
  const std::span<const std::uint8_t> bytes = pixmap.rgba();
  // Rows run top to bottom, so the first visible pixel fixes min_row and each later one's row is
  // the running max_row; columns need both min and max. Nothing is returned when no pixel passes.
  for (std::uint32_t row = 0; row < pixmap.height(); ++row) {
    const std::uint8_t* line = bytes.data() + row * pixmap.stride();
    for (std::uint32_t column = 0; column < pixmap.width(); ++column) {
      if (line[std::size_t{column} * 4 + 3] <= faint_alpha) continue;
      if (!bounds) bounds = PixelBounds{column, row, column, row};
      bounds->min_column = std::min(bounds->min_column, column);
      bounds->max_column = std::max(bounds->max_column, column);
      bounds->max_row = row;
    }
  }
  return bounds;
}

// The max column and row get one added because the rectangle's right and bottom are exclusive;
// e.g. box.left 2, scale 4 and columns 3 to 6 give 2.75 to 3.75.
DrawingRect visible_rect(const DrawingRect& box, const PixelBounds& pixels, float scale) {
  return {box.left + static_cast<float>(pixels.min_column) / scale,
          box.top + static_cast<float>(pixels.min_row) / scale,
          box.left + static_cast<float>(pixels.max_column + 1) / scale,
          box.top + static_cast<float>(pixels.max_row + 1) / scale};
}

}  // namespace

Result<Pixmap> rasterize_element_in_place(const Drawing& drawing, std::string_view id, std::uint32_t width,
                                          std::uint32_t height) {
  Result<const ElementTarget*> target = find_group(drawing, id);
  if (!target.ok()) return forward_error(std::move(target));
  // The canvas has the whole drawing's fitted size, so the group keeps its place in the full
  // picture.
  const float scale = fit_scale(drawing.size(), width, height);
  const PixelSize size = scaled_size(drawing.size(), scale);
  std::optional<PixmapCanvas> canvas = PixmapCanvas::make(size.width, size.height);
  if (!canvas) return fail("Failed to create pixmap");
  // The box is only checked, not used: a group painting nothing fails here instead of giving a
  // blank pixmap. A pixmap failure is reported before this check.
  Result<DrawingRect> box = painted_box(drawing, **target, id);
  if (!box.ok()) return forward_error(std::move(box));
  cairo_scale(canvas->context(), scale, scale);
  return render_layer(drawing.handle(), **target, std::move(*canvas));
}

Result<TrimmedRaster> rasterize_element_trimmed(const Drawing& drawing, std::string_view id, float scale) {
  Result<const ElementTarget*> target = find_group(drawing, id);
  if (!target.ok()) return forward_error(std::move(target));
  Result<DrawingRect> box = painted_box(drawing, **target, id);
  if (!box.ok()) return forward_error(std::move(box));
  // Sides round up so that partly covered edge pixels fit. A side of 0 or one past Pixmap's limits
  // makes make fail, which is reported as no visible area.
  const std::uint32_t width = saturating_cast<std::uint32_t>(std::ceil((box->right - box->left) * scale));
  const std::uint32_t height = saturating_cast<std::uint32_t>(std::ceil((box->bottom - box->top) * scale));
  std::optional<PixmapCanvas> canvas = PixmapCanvas::make(width, height);
  if (!canvas) return no_visible_area(id);
  Result<Pixmap> pixmap = render_trimmed(drawing, **target, box.value(), scale, std::move(*canvas));
  if (!pixmap.ok()) return forward_error(std::move(pixmap));
  const std::optional<PixelBounds> visible = visible_bounds(pixmap.value());
  if (!visible) return no_visible_area(id);
  return TrimmedRaster{std::move(pixmap).value(), DrawingPoint{box->left, box->top},
                       visible_rect(box.value(), *visible, scale)};
}

}  // namespace quarn::raster
