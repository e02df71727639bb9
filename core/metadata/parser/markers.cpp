#include "core/metadata/parser/markers.h"

#include "core/svg/parse_svg_document.h"

namespace quarn {
namespace {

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
  if (rotate.center) rotate.center = mapping.map(*rotate.center);
  if (!rotate.pivot) return {};
  if (rotate.center) {
    return fail("Element '{}' has both pivot and center-x/center-y, use one of them", element_id);
  }
  const std::optional<MarkerBox> box = drawing.bounding_box(*rotate.pivot);
  if (!box) return fail("Pivot marker '{}' of element '{}' not found", *rotate.pivot, element_id);
  rotate.center = centre_of(*box);
  return {};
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

Result<std::unique_ptr<MarkerDrawing>> load_marker_drawing(const MarkerDrawingLoader& load, std::string_view text) {
  Result<std::unique_ptr<MarkerDrawing>> drawing = load(text);
  if (!drawing.ok()) return fail("Failed to parse SVG for markers: {}", drawing.error().message);
  return drawing;
}

Status resolve_markers(std::string_view text, std::span<ClockElement> elements, const MarkerDrawingLoader& load) {
  Result<std::unique_ptr<MarkerDrawing>> drawing = load_marker_drawing(load, text);
  if (!drawing.ok()) return fail_with(std::move(drawing).error());
  const Result<xml::Document> document = svg::parse_svg_document(text);
  if (!document.ok()) return fail_with(document.error());
  const Result<std::optional<ViewBox>> view_box = root_view_box(*document);
  if (!view_box.ok()) return fail_with(view_box.error());
  return place_markers(**drawing, *view_box, elements);
}

}  // namespace quarn
