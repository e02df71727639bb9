#pragma once
// A colour in the polar form of the OKLab colour space.

namespace quarn {

struct Oklch {
  double l = 0.0;  // lightness, 0 (black) to 1 (white)
  double c = 0.0;  // chroma, 0 for a grey
  double h = 0.0;  // hue angle in radians, -pi to pi as atan2 gives it; any value on input
};

}  // namespace quarn
