#pragma once
// One recolouring order of the style rules, applied to the face text by svg::recolor.

#include <string>
#include <vector>

#include "core/settings/rgb.h"

namespace quarn {

struct RecolorRule {
  std::vector<std::string> ids;  // the drawing's elements to recolour
  bool fill = false;             // true: every colour becomes `color`; false: a tint
  Rgb color;                     // the fill colour, or for a tint the colour the parts are drawn in
  Rgb to;                        // for a tint, the colour the parts get; unused by a fill
  bool operator==(const RecolorRule&) const = default;
};

}  // namespace quarn
