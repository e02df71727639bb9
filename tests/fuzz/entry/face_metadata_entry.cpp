#include "core/metadata/formula/build_recolor_rules.h"
#include "core/metadata/formula/rule_values.h"
#include "core/metadata/parser/parse_metadata.h"
#include "core/renderer/svg/layers.h"
#include "core/svg/recolor.h"
#include "tests/fuzz/entry/fuzz_entries.h"
#include "tests/fuzz/entry/input_parts.h"
#include "tests/fuzz/entry/sample_times.h"

namespace quarn::fuzz {
namespace {

// A drawing of 100 by 100 pixels in which every id has a box of its own, made from
// the id's bytes, and the id "none" has none.
class AnyIdDrawing final : public MarkerDrawing {
 public:
  float width() const override { return 100; }
  float height() const override { return 100; }
  std::optional<MarkerBox> bounding_box(std::string_view id) const override {
    if (id == "none") return std::nullopt;
    const auto left = static_cast<float>(byte_of(id, 1) % 90);
    const auto top = static_cast<float>(byte_of(id, 2) % 90);
    return MarkerBox{left, top, left + 1 + static_cast<float>(byte_of(id, 3) % 10),
                     top + 1 + static_cast<float>(byte_of(id, 4) % 10)};
  }
};

Result<std::unique_ptr<MarkerDrawing>> load_any_id_drawing(std::string_view) {
  return std::unique_ptr<MarkerDrawing>(std::make_unique<AnyIdDrawing>());
}

void evaluate_elements(const ClockMetadata& metadata, ClockTime time) {
  for (const ClockElement& element : metadata.elements) {
    if (const auto* rotate = element.transform.rotate()) {
      (void)rotate->angle_expr.number(time);
    } else {
      (void)element.transform.sprite()->value_expr.number(time);
    }
  }
  if (metadata.size) (void)metadata.size->evaluate(time);
}

// The style rules' values at `time` applied to the drawing, as a frame would.
void apply_rules(std::string_view text, const ClockMetadata& metadata, ClockTime time) {
  RuleValues values;
  for (const StyleRule& rule : metadata.rules) values.push_back(rule_value(rule, time));
  const StyleOrders orders = build_recolor_rules(metadata.rules, values);
  const auto recolored = svg::recolor(text, orders.recolor_rules);
  if (!recolored.ok()) return;
  (void)split_layers(*recolored, metadata.elements, orders.hidden_ids);
}

}  // namespace

// Reads the input as a face against the default settings, with a layout in which
// every marker has a box, then evaluates every element and style rule at the sample
// times and draws the rules' orders into the text.
void face_metadata(std::string_view input) {
  const auto metadata = parse_metadata(input, default_settings(), load_any_id_drawing);
  if (!metadata.ok()) return;
  for (const ClockTime& time : sample_times) {
    evaluate_elements(*metadata, time);
    apply_rules(input, *metadata, time);
  }
}

}  // namespace quarn::fuzz
