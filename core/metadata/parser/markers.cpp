/*
 * Places the points the clock elements need. resolve_markers first checks whether any element
 * needs the layout. If one does, it loads the face through the given loader, cropped to the bounds
 * when there are any, picks the view box, and hands both to place_markers. That pass walks the
 * elements in the order read and writes into them in place: a sprite drawn at a marker gets a
 * position, and a rotation gets a centre in drawing pixels. Boxes come from the loaded drawing and
 * are already in drawing pixels, so only a written centre goes through the view mapping.
 */
#include "core/metadata/parser/markers.h"

#include "core/svg/bounds.h"

namespace quarn::parser_detail {
namespace {

// Returns the midpoint of the box; for left 10, right 30, top 0 and bottom 20 it gives (20, 10).
DrawingPoint centre_of(const MarkerBox& box) {
  return {box.left + (box.right - box.left) * 0.5f, box.top + (box.bottom - box.top) * 0.5f};
}

Status place_glyphs(const MarkerDrawing& drawing, const std::string& element_id, GlyphPlacement& glyphs) {
  const std::optional<MarkerBox> box = drawing.bounding_box(glyphs.marker);
  if (!box) return fail("Marker '{}' of element '{}' not found", glyphs.marker, element_id);
  glyphs.position = centre_of(*box);
  return {};
}

Status place_rotation(const MarkerDrawing& drawing, const ViewMapping& mapping, const std::string& element_id,
                      ElementTransform::Rotate& rotate) {
  // A written centre is in face units and is mapped before the check below; a pivot's box is
  // already in drawing pixels and is never mapped.
  if (rotate.center) rotate.center = mapping.map(*rotate.center);
  if (!rotate.pivot) return {};
  // Giving both a pivot and a centre is a fault, so neither one takes precedence over the other.
  if (rotate.center) {
    return fail("Element '{}' has both pivot and center-x/center-y, use one of them", element_id);
  }
  const std::optional<MarkerBox> box = drawing.bounding_box(*rotate.pivot);
  if (!box) return fail("Pivot marker '{}' of element '{}' not found", *rotate.pivot, element_id);
  rotate.center = centre_of(*box);
  return {};
}

// The drawing of `text` from `load`, its error as the marker pass reports it.
Result<std::unique_ptr<MarkerDrawing>> load_marker_drawing(const MarkerDrawingLoader& load, std::string_view text) {
  Result<std::unique_ptr<MarkerDrawing>> drawing = load(text);
  if (!drawing.ok()) return fail("Failed to parse SVG for markers: {}", drawing.error().message);
  return drawing;
}

// The crop to the bounds makes the bounds rectangle the face's view box.
Result<std::optional<ViewBox>> face_view_box(const xml::Document& document,
                                             const std::optional<svg::BoundsRect>& bounds) {
  if (bounds) return std::optional<ViewBox>(ViewBox{bounds->x, bounds->y, bounds->width, bounds->height});
  return root_view_box(document);
}

}  // namespace

bool needs_markers(std::span<const ClockElement> elements) {
  for (const ClockElement& element : elements) {
    if (const ElementTransform::Rotate* rotate = element.transform.rotate()) {
      if (rotate->pivot || rotate->center) return true;
    } else if (element.transform.sprite()->glyphs) {
      return true;
    }
  }
  return false;
}

Status place_markers(const MarkerDrawing& drawing, const std::optional<ViewBox>& view_box,
                     std::span<ClockElement> elements) {
  const ViewMapping mapping =
      view_box ? ViewMapping(*view_box, drawing.width(), drawing.height()) : ViewMapping();
  for (ClockElement& element : elements) {
    // A default Status is success, so an element with neither a rotation nor glyphs passes
    // unchanged.
    Status placed;
    if (ElementTransform::Rotate* rotate = element.transform.rotate()) {
      placed = place_rotation(drawing, mapping, element.id, *rotate);
    } else if (ElementTransform::Sprite* sprite = element.transform.sprite(); sprite->glyphs) {
      placed = place_glyphs(drawing, element.id, *sprite->glyphs);
    }
    if (!placed.ok()) return placed;
  }
  return {};
}

Status resolve_markers(const xml::Document& document, const std::optional<svg::BoundsRect>& bounds,
                       std::span<ClockElement> elements, const MarkerDrawingLoader& load) {
  if (!needs_markers(elements)) return {};
  // The cropped text is held in this local so the view passed to the loader stays valid for the
  // call; without bounds it stays empty and the document's own source is laid out.
  const std::string cropped = bounds ? svg::crop_to_bounds(document, *bounds) : std::string();
  Result<std::unique_ptr<MarkerDrawing>> drawing = load_marker_drawing(load, bounds ? cropped : document.source());
  if (!drawing.ok()) return forward_error(std::move(drawing));
  // The view box is read after the layout, so a layout error is reported before any view box
  // fault.
  Result<std::optional<ViewBox>> view_box = face_view_box(document, bounds);
  if (!view_box.ok()) return forward_error(std::move(view_box));
  return place_markers(**drawing, *view_box, elements);
}

}  // namespace quarn::parser_detail
