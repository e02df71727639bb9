#pragma once
// Colour channels as fractions from 0 to 1, the form the toolkit's colour chooser
// speaks, to and from the 8-bit channels of an Rgb.

#include "core/settings/rgb.h"

namespace quarn::config_dialog {

struct UnitColor {
  double red = 0;
  double green = 0;
  double blue = 0;
};

UnitColor unit_color(Rgb color);

// Each fraction scaled to 0-255 and rounded; out-of-range fractions go to the
// nearest end and a NaN to 0.
Rgb rgb_from_unit(UnitColor color);

}  // namespace quarn::config_dialog
