#pragma once
// What a face's metadata describes: the elements that move, the style rules, the size
// and the part of the drawing that is shown. Copies share the compiled formulas.

#include "core/metadata/clock_element.h"
#include "core/metadata/formula/value_expression.h"
#include "core/metadata/style_rule.h"
#include "core/settings/rgb.h"
#include "core/svg/bounds_rect.h"

#include <optional>
#include <vector>

namespace quarn {

struct ClockMetadata {
  std::vector<ClockElement> elements;     // in drawing order
  std::vector<StyleRule> rules;           // in the order read
  std::optional<ValueExpression> size;    // the clock's size in percent
  std::optional<svg::BoundsRect> bounds;  // the part of the drawing that is shown
  std::optional<Rgb> background;          // the colour the window is cleared to
};

}  // namespace quarn
