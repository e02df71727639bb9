/*
 * Converts between 8-bit sRGB and OKLCh by way of linear light and OKLab. Going to OKLCh, the
 * channels are linearised, multiplied into cone responses, cube-rooted, multiplied into Lab and
 * turned polar. Going back, the cone values are cubed and the linear result is checked against the
 * unit cube. When it falls outside, the chroma is bisected down until the colour fits, keeping
 * lightness and hue, and the channels are then encoded again.
 */
#include "core/metadata/formula/color/oklch_conversion.h"

#include "base/numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace quarn {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// The OKLab transform for linear sRGB.
constexpr Matrix linear_to_cone = {{
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
}};
// Applied to the cube roots of the cone responses, this gives L, a and b.
constexpr Matrix cone_to_lab = {{
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
}};
// The inverse of cone_to_lab, applied to (L, a, b) before cubing.
constexpr Matrix lab_to_cone = {{
    {1.0, 0.3963377774, 0.2158037573},
    {1.0, -0.1055613458, -0.0638541728},
    {1.0, -0.0894841775, -1.2914855480},
}};
constexpr Matrix cone_to_linear = {{
    {4.0767416621, -3.3077115913, 0.2309699292},
    {-1.2684380046, 2.6097574011, -0.3413193965},
    {-0.0041960863, -0.7034186147, 1.7076147010},
}};

// Lets linear values a hair outside 0..1, as matrix rounding produces, count as inside; encode
// clamps them to 0..1 in any case.
constexpr double gamut_tolerance = 0.000001;
// Each step halves the interval, so after 24 steps it is c / 2^24 wide: for a chroma of 0.4 that
// is about 2.4e-8.
constexpr int bisection_steps = 24;

Vector multiply(const Matrix& m, const Vector& v) {
  Vector out{};
  for (std::size_t row = 0; row < 3; ++row) {
    out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
  }
  return out;
}

double linearise(std::uint8_t channel) {
  // The sRGB transfer curve: linear below 0.04045, a 2.4 power curve above it.
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

std::uint8_t encode(double linear) {
  const double x = std::clamp(linear, 0.0, 1.0);
  // The inverse curve, where 5/12 is 1/2.4; the input is clamped first, so out-of-range light
  // gives 0 or 255.
  const double v = x <= 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 5.0 / 12.0) - 0.055;
  return static_cast<std::uint8_t>(std::clamp(rounded_cast<int>(v * 255.0), 0, 255));
}

// Linear sRGB of lightness `l`, chroma `k` and hue `h`. A chroma of 0 is a grey
// whatever the hue, also one that is not finite.
Vector linear_at(double l, double k, double h) {
  const double a = k == 0.0 ? 0.0 : k * std::cos(h);
  const double b = k == 0.0 ? 0.0 : k * std::sin(h);
  Vector cone = multiply(lab_to_cone, {l, a, b});
  // Cubing undoes the cube root taken in rgb_to_oklch.
  for (double& x : cone) x = x * x * x;
  return multiply(cone_to_linear, cone);
}

bool in_gamut(const Vector& linear) {
  // A NaN fails both comparisons and so counts as outside.
  return std::all_of(linear.begin(), linear.end(), [](double x) {
    return x >= -gamut_tolerance && x <= 1.0 + gamut_tolerance;
  });
}

// The largest chroma up to `c` (found by bisection) at which the colour fits.
double chroma_in_gamut(double l, double c, double h) {
  // lo only ever moves to a chroma that passed in_gamut, so the result fits; if no tested chroma
  // fit, it stays 0, a grey.
  double lo = 0.0;
  double hi = c;
  for (int step = 0; step < bisection_steps; ++step) {
    const double mid = (lo + hi) / 2.0;
    if (in_gamut(linear_at(l, mid, h))) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return lo;
}

}  // namespace

Oklch rgb_to_oklch(Rgb color) {
  Vector cone = multiply(linear_to_cone, {linearise(color.r), linearise(color.g), linearise(color.b)});
  for (double& x : cone) x = std::cbrt(x);
  const Vector lab = multiply(cone_to_lab, cone);
  // Chroma is the length of (a, b) and hue is its angle from atan2, so a grey gets whatever angle
  // its zero or near-zero a and b give.
  return {lab[0], std::hypot(lab[1], lab[2]), std::atan2(lab[2], lab[1])};
}

Rgb oklch_to_rgb(Oklch color) {
  const double l = std::clamp(color.l, 0.0, 1.0);
  // "Not above 0" covers NaN as well, because the comparison fails for it.
  const double c = color.c > 0.0 ? color.c : 0.0;
  Vector linear = linear_at(l, c, color.h);
  // Only colours outside the gamut pay for the bisection; colours inside keep their chroma
  // exactly.
  if (!in_gamut(linear)) linear = linear_at(l, chroma_in_gamut(l, c, color.h), color.h);
  return {encode(linear[0]), encode(linear[1]), encode(linear[2])};
}

}  // namespace quarn
