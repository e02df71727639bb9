/*
 * Builds the log text of an element transform and of a glyph placement through a set of text_of
 * overloads, one for each field type, so a field prints the same way wherever it appears. Optional
 * fields go through the template, which wraps the inner overload's text in Some(...) or prints
 * None. A glyph placement nested in a sprite prints through debug_form(GlyphPlacement) itself.
 */
#include "core/metadata/element_transform_text.h"

#include "base/duration_text.h"
#include "base/float_text.h"
#include "base/quoted.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>

namespace quarn {
namespace {

std::string text_of(const std::string& text) { return quoted(text); }

std::string text_of(DrawingPoint point) {
  return fmt::format("({}, {})", float_text(point.x), float_text(point.y));
}

std::string text_of(FadeDuration fade) {
  // Durations beyond what nanoseconds hold (some 292 years) print in milliseconds.
  constexpr auto longest =
      std::chrono::duration_cast<FadeDuration>(std::chrono::nanoseconds::max());
  if (fade > longest) return fmt::format("{}ms", fade.count());
  return duration_text(fade);
}

std::string text_of(const GlyphPlacement& placement) { return debug_form(placement); }

template <class T>
std::string text_of(const std::optional<T>& value) {
  // The template is declared after the plain overloads, so text_of(*value) finds them; an optional
  // fade of 44 ms prints as "Some(44ms)".
  return value ? "Some(" + text_of(*value) + ")" : "None";
}

}  // namespace

std::string debug_form(const ElementTransform& transform) {
  // A transform is treated as either a rotation or a sprite: when rotate() gives null, sprite() is
  // dereferenced, so a transform must hold one of the two.
  if (const auto* rotate = transform.rotate()) {
    // The doubled braces are fmt's escape for a literal { or }.
    return fmt::format("Rotate {{ angle_expr: {}, center: {}, pivot: {} }}",
                       rotate->angle_expr.debug_form(), text_of(rotate->center),
                       text_of(rotate->pivot));
  }
  const auto& sprite = *transform.sprite();
  return fmt::format("Sprite {{ value_expr: {}, frames: {}, glyphs: {} }}",
                     sprite.value_expr.debug_form(), text_of(sprite.frames),
                     text_of(sprite.glyphs));
}

std::string debug_form(const GlyphPlacement& placement) {
  return fmt::format("GlyphPlacement {{ prefix: {}, marker: {}, position: {}, fade: {} }}",
                     text_of(placement.prefix), text_of(placement.marker),
                     text_of(placement.position), text_of(placement.fade));
}

}  // namespace quarn
