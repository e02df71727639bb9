/*
 * Parses <rotate> and <sprite> tags into ClockElement entries. Both go through read_moving_part
 * first, which reads the id and the value formula and requires its midnight value to be a number
 * or a truth value. Rotate then adds a centre point and a pivot, and sprite adds the frames and
 * placement from read_sprite_frames.
 */
#include "core/metadata/parser/clock_element_tags.h"

#include "core/metadata/formula/formula_value_reading.h"
#include "core/metadata/formula/value_expression.h"
#include "core/metadata/parser/attribute_readers.h"
#include "core/metadata/parser/sprite_frames.h"

namespace quarn::parser_detail {
namespace {

struct MovingPart {
  std::string id;
  ValueExpression value;
};

// What rotate and sprite share: one id and a formula that gives a number (or a truth
// value, drawn as 1 or 0) at midnight.
Result<MovingPart> read_moving_part(const xml::Node& element, const Settings& options) {
  Result<std::string> id = parse_one_id(element, "it moves one group, id names several");
  if (!id.ok()) return forward_error(std::move(id));
  // The fade check is keyed on the tag name, because sprite reuses this reader and does allow a
  // fade.
  if (element.local_name() == "rotate" && element.attribute("fade")) {
    return fail("<{}> has no fade", element.local_name());
  }
  const std::optional<std::string_view> written = element.attribute_value("value");
  if (!written) return fail("it needs value");
  Result<MidnightFormula> formula = ValueExpression::compile_with_midnight_value(*written, options);
  if (!formula.ok()) return forward_error(std::move(formula));
  // The midnight value is the only kind check: a colour fails here, while a text that reads as a
  // number passes.
  if (!as_number(formula->value) && !as_bool(formula->value)) {
    return fail("formula '{}' gives {}, not a number", *written, value_kind_text(formula->value));
  }
  return MovingPart{std::move(id).value(), std::move(formula->expression)};
}

}  // namespace

Result<ClockElement> read_rotate(const xml::Node& element, const Settings& options) {
  Result<MovingPart> part = read_moving_part(element, options);
  if (!part.ok()) return forward_error(std::move(part));
  Result<std::optional<DrawingPoint>> center = parse_center(element);
  if (!center.ok()) return forward_error(std::move(center));
  std::optional<std::string> pivot;
  // The pivot is copied as written, with no check here against the centre point.
  if (const std::optional<std::string_view> written = element.attribute_value("pivot")) pivot = std::string(*written);
  ElementTransform::Rotate rotate{std::move(part->value), *center, std::move(pivot)};
  return ClockElement{std::move(part->id), ElementTransform{std::move(rotate)}};
}

Result<ClockElement> read_sprite(const xml::Node& element, const Settings& options) {
  Result<MovingPart> part = read_moving_part(element, options);
  if (!part.ok()) return forward_error(std::move(part));
  // after_glyphs with no default fade, so a standalone sprite inherits no fade from anywhere.
  Result<SpriteFrames> frames = read_sprite_frames(element, FadeCheck::after_glyphs, std::nullopt);
  if (!frames.ok()) return forward_error(std::move(frames));
  ElementTransform::Sprite sprite{std::move(part->value), std::move(frames->glyphs), std::move(frames->placement)};
  return ClockElement{std::move(part->id), ElementTransform{std::move(sprite)}};
}

}  // namespace quarn::parser_detail
