#pragma once
// Recolouring the face drawing for the tint and fill rules.

#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/metadata/formula/recolor_rule.h"

namespace quarn::svg {

// The face text with the colour literals ("#rgb", "#rrggbb") of the rules' elements
// replaced: the fill and stroke of each target element and of every element below it
// (attributes without a namespace and declarations in "style"), and the stop colours
// of the gradients they paint with (followed through href chains). Each new colour is
// written "#rrggbb" in lower case; a literal reached by several rules gets the colour
// of the first, and every colour is computed from the one in the input text. Every
// other byte stays. Missing targets and gradients are logged as warnings; the only
// error is a text that is no XML ("Failed to parse SVG: {}"), and only when a rule
// would change something.
Result<std::string> recolor(std::string_view text, std::span<const RecolorRule> rules);

}  // namespace quarn::svg
