/*
 * Reads one <show>, <tint> or <fill> element into a StyleRule. read_style_rule checks the pieces
 * in a fixed order: id list, kind, the value attribute, its compiled formula, the formula's
 * midnight value against the kind, then the fade. It returns the first failure it meets, so a tag
 * with several faults reports only the earliest of them. read_kind picks the kind from the local
 * name, and check_value holds the midnight value to that kind.
 */
#include "core/metadata/parser/style_rule_tags.h"

#include "core/metadata/formula/formula_value_reading.h"
#include "core/metadata/formula/value_expression.h"
#include "core/metadata/parser/attribute_readers.h"
#include "core/settings/color_text.h"

namespace quarn::parser_detail {
namespace {

Result<StyleRuleKind> read_kind(const xml::Node& element) {
  const std::string_view tag = element.local_name();
  if (tag == "show") return StyleRuleKind{StyleRuleKind::Show{}};
  if (tag == "fill") return StyleRuleKind{StyleRuleKind::Fill{}};
  // Any other local name is read as a tint, so only that path needs "from". A missing from and one
  // that does not parse as a colour give the same failure.
  const std::optional<std::string_view> from = element.attribute_value("from");
  const std::optional<Rgb> color = from ? parse_color(*from) : std::nullopt;
  if (!color) return fail("tint needs from, the color the parts are drawn in, as #rrggbb");
  return StyleRuleKind{StyleRuleKind::Tint{*color}};
}

// A show rule needs true or false at midnight, a tint or fill rule a colour.
Status check_value(const StyleRuleKind& kind, const FormulaValue& value) {
  // A show rule is tested with as_bool and the two colour kinds with as_color, so tint and fill
  // accept exactly the same values.
  const bool fits = kind.is_show() ? as_bool(value).has_value() : as_color(value).has_value();
  if (fits) return {};
  return fail("value must be {}, it is {}", kind.is_show() ? "true or false" : "a color",
              value_kind_text(value));
}

}  // namespace

Result<StyleRule> read_style_rule(const xml::Node& element, const Settings& options) {
  Result<std::vector<std::string>> ids = parse_id_list(element);
  if (!ids.ok()) return forward_error(std::move(ids));
  Result<StyleRuleKind> kind = read_kind(element);
  if (!kind.ok()) return forward_error(std::move(kind));
  const std::optional<std::string_view> written = element.attribute_value("value");
  if (!written) return fail("it needs value");
  Result<MidnightFormula> formula = ValueExpression::compile_with_midnight_value(*written, options);
  if (!formula.ok()) return forward_error(std::move(formula));
  // The midnight value is checked before the fade is read, so a wrong value hides a bad fade on
  // the same tag.
  if (Status fits = check_value(*kind, formula->value); !fits.ok()) return forward_error(std::move(fits));
  Result<std::optional<FadeDuration>> fade = parse_fade(element);
  if (!fade.ok()) return forward_error(std::move(fade));
  return StyleRule{std::move(ids).value(), std::move(formula->expression), *fade, *kind};
}

}  // namespace quarn::parser_detail
