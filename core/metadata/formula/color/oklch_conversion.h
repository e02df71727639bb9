#pragma once
// Conversion between 8-bit sRGB colours and OKLCh.

#include "core/metadata/formula/color/oklch.h"
#include "core/settings/rgb.h"

namespace quarn {

Oklch rgb_to_oklch(Rgb color);

// Never fails: a colour outside the sRGB gamut keeps its lightness and hue and loses
// chroma until it fits; lightness is clamped to 0..1 and a chroma that is not above 0
// (NaN included) gives the grey of that lightness.
Rgb oklch_to_rgb(Oklch color);

}  // namespace quarn
