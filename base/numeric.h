#pragma once
// Float-to-integer conversion without undefined behaviour: a NaN becomes 0 and a
// value outside the integer's range the nearest bound.

#include <cmath>
#include <concepts>
#include <limits>

namespace quarn {

template <std::integral I, std::floating_point F>
constexpr I saturating_cast(F value) {
  using limits = std::numeric_limits<I>;
  if (std::isnan(value)) return 0;
  // The bounds are powers of two (or zero) and therefore exact as floats; the upper
  // one is max + 1, so ">=" catches everything that would not fit.
  if (value <= static_cast<F>(limits::min())) return limits::min();
  if (value >= static_cast<F>(limits::max())) return limits::max();
  return static_cast<I>(value);
}

// Rounds half away from zero (2.5 to 3, -2.5 to -3), then converts saturating.
template <std::integral I, std::floating_point F>
I rounded_cast(F value) {
  return saturating_cast<I>(std::round(value));
}

}  // namespace quarn
