#pragma once
// The colour arithmetic of the formula functions mix, darken and lighten.

#include "core/settings/rgb.h"

#include <span>

namespace quarn {

enum class BlendKind { Mix, Darken, Lighten };

// Moves each channel of the first colour towards its target by `share` (clamped to
// 0..1): for Mix the second colour, for Darken black, for Lighten white. A share that
// is not a number gives black. Mix uses the first two colours and the others the
// first; a colour that is missing counts as black for the first and as the first
// colour for Mix's second.
Rgb blend_color(BlendKind kind, std::span<const Rgb> colors, double share);

}  // namespace quarn
