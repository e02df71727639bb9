/*
 * Parses the viewBox of the document's root element and turns it into one scale and two offsets
 * that fit it, centred, into a drawing's width and height. ViewMapping::map then applies the scale
 * and offsets to points.
 */
#include "core/metadata/parser/view_mapping.h"

#include "base/white_space.h"
#include "core/metadata/parser/split_pieces.h"
#include "core/svg/plain_number.h"

#include <algorithm>
#include <cmath>

namespace quarn::parser_detail {
namespace {

// Commas and white space both separate, so "0,0 100 50" and "0 0 100 50" give the same four
// numbers.
bool is_separator(char32_t c) { return c == U',' || is_white_space(c); }

}  // namespace

std::optional<std::vector<float>> parse_number_list(std::string_view text) {
  std::vector<float> numbers;
  for (std::string_view piece : split_pieces(text, is_separator)) {
    const std::optional<float> number = svg::read_plain_float(piece);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

Result<ViewBox> parse_view_box(std::string_view attribute) {
  const std::optional<std::vector<float>> numbers = parse_number_list(attribute);
  if (!numbers || numbers->size() != 4) return fail("viewBox must be four numbers, got '{}'", attribute);
  const std::vector<float>& n = *numbers;
  return ViewBox{n[0], n[1], n[2], n[3]};
}

Result<std::optional<ViewBox>> root_view_box(const xml::Document& document) {
  const std::optional<std::string_view> attribute = document.document_element().attribute_value("viewBox");
  // A root without a viewBox is not an error: the caller gets an empty optional and can keep the
  // identity mapping.
  if (!attribute) return std::optional<ViewBox>();
  Result<ViewBox> view_box = parse_view_box(*attribute);
  if (!view_box.ok()) return forward_error(std::move(view_box));
  return std::optional<ViewBox>(*view_box);
}

ViewMapping::ViewMapping(const ViewBox& view_box, float width, float height) {
  const float sx = width / view_box.width;
  const float sy = height / view_box.height;
  // A quotient is NaN when, for example, 0 is divided by 0; the other axis's scale is then used
  // alone.
  if (std::isnan(sx)) {
    scale_ = sy;
  } else if (std::isnan(sy)) {
    scale_ = sx;
  } else {
    scale_ = std::min(sx, sy);
  }
  // The leftover space on each axis is split evenly, then the viewBox origin is moved to zero.
  // Example: viewBox 0 0 100 50 in 200 x 200 pixels gives sx 2 and sy 4, so scale 2, dx (200 -
  // 200) * 0.5 = 0 and dy (200 - 100) * 0.5 = 50.
  dx_ = (width - view_box.width * scale_) * 0.5f - view_box.x * scale_;
  dy_ = (height - view_box.height * scale_) * 0.5f - view_box.y * scale_;
}

}  // namespace quarn::parser_detail
