/*
 * Decides at each frame whether the face's style gives a new look, and builds it when it does. The
 * rule values and size scale at the time are compared with those stored in the FaceState. A
 * different look is stored, recoloured and cut into layers, and is returned with the elements left
 * visible and the fade to use.
 */
#include "core/renderer/svg/evaluate_style.h"

#include "core/metadata/formula/build_recolor_rules.h"
#include "core/metadata/formula/size_scale.h"
#include "core/metadata/formula/style_depends_on_time.h"
#include "core/svg/recolor.h"

#include <algorithm>
#include <iterator>

namespace quarn {
namespace {

// Holds one value per rule, in rule order, so positions line up with metadata.rules when the fades
// of the changed rules are looked up.
RuleValues values_at(const ClockMetadata& metadata, ClockTime time) {
  RuleValues values;
  values.reserve(metadata.rules.size());
  for (const StyleRule& rule : metadata.rules) values.push_back(rule_value(rule, time));
  return values;
}

// A NaN scale equals nothing, so it never matches the look now shown.
bool same_look(const FaceState& state, const RuleValues& values, float scale) {
  // Expects last_values to be set. The size check comes first, so value lists of different lengths
  // are never compared.
  return scale == state.last_scale && state.last_values->size() == values.size() &&
         rule_values_equal(*state.last_values, values);
}

std::vector<ClockElement> visible_elements(const std::vector<ClockElement>& elements,
                                           const std::vector<std::string>& hidden_ids) {
  std::vector<ClockElement> visible;
  // Keeps the elements' order, and ids must match exactly.
  std::copy_if(elements.begin(), elements.end(), std::back_inserter(visible), [&](const ClockElement& element) {
    return std::find(hidden_ids.begin(), hidden_ids.end(), element.id) == hidden_ids.end();
  });
  return visible;
}

}  // namespace

StyleChange evaluate_style(FaceState& state, ClockTime time) {
  if (state.last_values && !style_depends_on_time(state.metadata)) return {StyleChange::Unchanged{}};
  RuleValues values = values_at(state.metadata, time);
  const float scale = size_scale(state.metadata, time).value_or(default_size_scale);

  std::optional<FadeDuration> fade;
  if (state.last_values) {
    if (same_look(state, values, scale)) return {StyleChange::Unchanged{}};
    fade = longest_changed_fade(state.metadata.rules, *state.last_values, values);
  }
  state.last_values = std::move(values);
  state.last_scale = scale;

  const StyleOrders orders = build_recolor_rules(state.metadata.rules, *state.last_values);
  Result<std::string> text = svg::recolor(state.face_text, orders.recolor_rules);
  if (!text.ok()) return {StyleChange::Failed{text.error().message}};
  // The layers are cut from text before text is moved into the answer.
  LayerTexts layers = split_layers(*text, state.metadata.elements, orders.hidden_ids);
  return {StyleChange::Changed{std::move(text).value(), std::move(layers),
                               visible_elements(state.metadata.elements, orders.hidden_ids), fade, scale}};
}

}  // namespace quarn
