#pragma once
// The colour a recolouring rule gives a colour literal.

#include <optional>

#include "core/metadata/formula/color/oklch.h"
#include "core/metadata/formula/recolor_rule.h"
#include "core/settings/rgb.h"

namespace quarn::svg {

// A rule ready to apply: a fill colour, or a tint's two colours in OKLCh.
struct PreparedRule {
  const RecolorRule* rule;
  Oklch from;  // a tint's `color`
  Oklch to;    // a tint's `to`
};

// Nothing for a tint that changes nothing (its two colours are equal).
std::optional<PreparedRule> prepare_rule(const RecolorRule& rule);

// A fill gives its colour. A tint keeps the old colour's shading relative to the
// colour the part was drawn in: lightness scaled by to/from (never made lighter),
// chroma scaled and hue turned by the same amounts; from a grey, the chroma and hue
// become those of `to`.
Rgb recolored(const PreparedRule& rule, Rgb old);

}  // namespace quarn::svg
