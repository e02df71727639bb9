#include "core/metadata/formula/color/blend_color.h"

#include "base/numeric.h"

#include <algorithm>
#include <cstdint>

namespace quarn {
namespace {

Rgb target_of(BlendKind kind, std::span<const Rgb> colors, Rgb first) {
  switch (kind) {
    case BlendKind::Mix: return colors.size() > 1 ? colors[1] : first;
    case BlendKind::Darken: return Rgb{0, 0, 0};
    case BlendKind::Lighten: return Rgb{255, 255, 255};
  }
  return first;
}

// (target - start) * share + start, rounded half away from zero; a NaN gives 0.
std::uint8_t blend_channel(std::uint8_t start, std::uint8_t target, double share) {
  const double value = (static_cast<double>(target) - start) * share + start;
  return static_cast<std::uint8_t>(std::clamp(rounded_cast<int>(value), 0, 255));
}

}  // namespace

Rgb blend_color(BlendKind kind, std::span<const Rgb> colors, double share) {
  // std::clamp would pass a NaN through as well, but says nothing about it.
  const double s = share < 0.0 ? 0.0 : share > 1.0 ? 1.0 : share;
  const Rgb first = colors.empty() ? Rgb{0, 0, 0} : colors[0];
  const Rgb target = target_of(kind, colors, first);
  return {blend_channel(first.r, target.r, s), blend_channel(first.g, target.g, s),
          blend_channel(first.b, target.b, s)};
}

}  // namespace quarn
