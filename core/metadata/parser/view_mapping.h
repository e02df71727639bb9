#pragma once
// From the face's own units (its viewBox) to drawing pixels: the viewBox scaled
// uniformly to fit the drawing's width and height, and centred.

#include "base/result.h"
#include "core/metadata/drawing_point.h"
#include "core/svg/xml/document.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quarn::parser_detail {

struct ViewBox {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// The numbers of a list separated by white space and commas (empty pieces dropped),
// each read as a 32-bit float; nothing when a piece is no number.
std::optional<std::vector<float>> parse_number_list(std::string_view text);

// The viewBox attribute's four numbers, or "viewBox must be four numbers, got '{}'".
Result<ViewBox> parse_view_box(std::string_view attribute);

// The viewBox of the document's root element; nothing when it has none.
Result<std::optional<ViewBox>> root_view_box(const xml::Document& document);

class ViewMapping {
 public:
  // The identity, for a drawing without a viewBox.
  ViewMapping() = default;
  // The viewBox fitted into a drawing of `width` by `height` pixels.
  ViewMapping(const ViewBox& view_box, float width, float height);

  DrawingPoint map(DrawingPoint point) const { return {point.x * scale_ + dx_, point.y * scale_ + dy_}; }

  float scale() const { return scale_; }
  float dx() const { return dx_; }
  float dy() const { return dy_; }

 private:
  float scale_ = 1;
  float dx_ = 0;
  float dy_ = 0;
};

}  // namespace quarn::parser_detail
