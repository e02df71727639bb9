/*
 * Turns a recolour rule into a form ready to apply and computes a literal's new colour. A fill
 * rule replaces the colour outright, while a tint maps it in OKLCh relative to the rule's two
 * colours.
 */
#include "core/svg/tint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/metadata/formula/color/oklch_conversion.h"

namespace quarn::svg {
namespace {

// Below this chroma the colour a part was drawn in counts as a grey without a hue.
constexpr double grey_chroma = 0.0001;

}  // namespace

std::optional<PreparedRule> prepare_rule(const RecolorRule& rule) {
  if (rule.fill) return PreparedRule{&rule, {}, {}};
  if (rule.color == rule.to) return std::nullopt;
  return PreparedRule{&rule, rgb_to_oklch(rule.color), rgb_to_oklch(rule.to)};
}

Rgb recolored(const PreparedRule& prepared, Rgb old) {
  if (prepared.rule->fill) return prepared.rule->color;
  const Oklch& from = prepared.from;
  const Oklch& to = prepared.to;
  const Oklch color = rgb_to_oklch(old);
  // The ratio is capped at 1 so a tint never lightens, and a `from` lightness of 0 leaves
  // lightness unchanged.
  const double factor = from.l > 0 ? std::min(to.l / from.l, 1.0) : 1.0;
  Oklch result{color.l * factor, to.c, to.h};
  if (from.c >= grey_chroma) {
    constexpr double turn = 2 * std::numbers::pi;
    result.c = color.c * to.c / from.c;
    // When the hue turns back past zero, fmod can give a negative angle, which the next line
    // wraps.
    result.h = std::fmod(color.h + to.h - from.h, turn);
    if (result.h < 0) result.h += turn;
  }
  return oklch_to_rgb(result);
}

}  // namespace quarn::svg
