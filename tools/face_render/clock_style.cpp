#include "tools/face_render/clock_style.h"

#include "core/metadata/formula/build_recolor_rules.h"
#include "core/metadata/formula/rule_values.h"
#include "core/metadata/formula/size_scale.h"
#include "core/metadata/parser/parse_metadata.h"
#include "core/svg/bounds.h"
#include "core/svg/recolor.h"

#include <algorithm>

namespace quarn::face_render {
namespace {

Result<std::string> cropped_text(std::string_view face_text, const ClockMetadata& metadata) {
  if (!metadata.bounds) return std::string(face_text);
  return svg::crop_to_bounds(face_text, *metadata.bounds);
}

std::vector<ClockElement> drawn_elements(const std::vector<ClockElement>& elements,
                                         const std::vector<std::string>& hidden_ids) {
  std::vector<ClockElement> drawn;
  std::ranges::copy_if(elements, std::back_inserter(drawn),
                       [&](const ClockElement& element) { return std::ranges::count(hidden_ids, element.id) == 0; });
  return drawn;
}

}  // namespace

Result<ClockStyle> clock_style(std::string_view face_text, const Settings& settings, ClockTime time) {
  auto metadata = parse_metadata(face_text, settings);
  if (!metadata.ok()) return fail_with(metadata.error());
  auto cropped = cropped_text(face_text, *metadata);
  if (!cropped.ok()) return fail_with(cropped.error());

  RuleValues values;
  for (const StyleRule& rule : metadata->rules) values.push_back(rule_value(rule, time));
  StyleOrders orders = build_recolor_rules(metadata->rules, values);
  auto recolored = svg::recolor(*cropped, orders.recolor_rules);
  if (!recolored.ok()) return fail_with(recolored.error());

  ClockStyle style;
  style.layer_texts = split_layers(*recolored, metadata->elements, orders.hidden_ids);
  style.style_text = std::move(*recolored);
  style.elements = drawn_elements(metadata->elements, orders.hidden_ids);
  style.scale = size_scale(*metadata, time).value_or(default_size_scale);
  style.background = metadata->background.value_or(Rgb{0, 0, 0});
  return style;
}

}  // namespace quarn::face_render
