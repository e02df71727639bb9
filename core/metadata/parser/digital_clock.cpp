/*
 * Expands a <digital-clock> tag into one sprite per digit part and a show rule for each ampm part.
 * read_format checks once that the format gives 12 or 24 at midnight, and it builds the formula
 * texts that the parts share. read_part then reads each child element and appends to a shared
 * MetadataEntries. Faults do not stop the loop: each one is collected with its tag, and all of
 * them are reported together.
 */
#include "core/metadata/parser/digital_clock.h"

#include "core/metadata/formula/formula_value_reading.h"
#include "core/metadata/formula/value_expression.h"
#include "core/metadata/parser/attribute_readers.h"
#include "core/metadata/parser/sprite_frames.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace quarn::parser_detail {
namespace {

// The formulas that the parts share, made from the format's text.
struct HourFormulas {
  std::string twelve_hours;  // true in the 12-hour format
  std::string hour;          // the hour as the format counts it
};

Result<HourFormulas> read_format(const xml::Node& element, const Settings& options) {
  const std::string_view format = element.attribute_value("format").value_or("24");
  Result<MidnightFormula> formula = ValueExpression::compile_with_midnight_value(format, options);
  if (!formula.ok()) return forward_error(std::move(formula));
  const std::optional<double> hours = as_number(formula->value);
  // A format that gives no number leaves hours empty, which equals neither 12 nor 24, so it fails
  // here too.
  if (hours != 12.0 && hours != 24.0) return fail("format '{}' must give 12 or 24", format);
  // Parentheses keep the whole format as one operand of ==, whatever operators it contains.
  std::string twelve_hours = fmt::format("({}) == 12", format);
  // The format stays a formula inside each part's text, so its value is taken at every evaluation
  // rather than fixed at its midnight value.
  std::string hour = fmt::format("if({}, $hour12, $hour)", twelve_hours);
  return HourFormulas{std::move(twelve_hours), std::move(hour)};
}

constexpr std::array<std::string_view, 7> part_names = {"hour1",   "hour2",   "minute1", "minute2",
                                                        "second1", "second2", "ampm"};

// Gives the frame formula text for a part; a tag not matched earlier, which after is_part_name can
// only be ampm, gets $hour / 12.
std::string part_value_text(std::string_view tag, const HourFormulas& hours) {
  if (tag == "hour1") return fmt::format("{} / 10", hours.hour);
  if (tag == "hour2") return fmt::format("{} % 10", hours.hour);
  if (tag == "minute1") return "$minute / 10";
  if (tag == "minute2") return "$minute % 10";
  if (tag == "second1") return "$second / 10";
  if (tag == "second2") return "$second % 10";
  return "$hour / 12";
}

bool is_part_name(std::string_view tag) {
  return std::find(part_names.begin(), part_names.end(), tag) != part_names.end();
}

// The show rule of an ampm part: shown only in the 12-hour format, with the part's fade.
Result<StyleRule> read_ampm_rule(const std::string& id, const HourFormulas& hours, std::optional<FadeDuration> fade,
                                 const Settings& options) {
  Result<ValueExpression> twelve_hours = ValueExpression::compile(hours.twelve_hours, options);
  if (!twelve_hours.ok()) return forward_error(std::move(twelve_hours));
  return StyleRule{{id}, std::move(twelve_hours).value(), fade, StyleRuleKind{StyleRuleKind::Show{}}};
}

// One part: its sprite, and for ampm its show rule, added to `entries`.
Status read_part(const xml::Node& part, const HourFormulas& hours, std::optional<FadeDuration> clock_fade,
                 const Settings& options, MetadataEntries& entries) {
  const std::string_view tag = part.local_name();
  // A child with any other tag fails as an unknown part rather than being skipped.
  if (!is_part_name(tag)) return fail("unknown part");
  Result<std::string> id = parse_one_id(part, "it is one group, id names several");
  if (!id.ok()) return forward_error(std::move(id));
  // The frames are read before the formula is compiled, so a part with both faults reports its
  // frame fault.
  Result<SpriteFrames> frames = read_sprite_frames(part, FadeCheck::before_glyphs, clock_fade);
  if (!frames.ok()) return forward_error(std::move(frames));
  Result<ValueExpression> value = ValueExpression::compile(part_value_text(tag, hours), options);
  if (!value.ok()) return forward_error(std::move(value));
  std::optional<StyleRule> shown;
  if (tag == "ampm") {
    // The ampm rule takes the fade resolved for its frames, which may be the digital clock's fade.
    Result<StyleRule> rule = read_ampm_rule(*id, hours, frames->fade, options);
    if (!rule.ok()) return forward_error(std::move(rule));
    shown = std::move(rule).value();
  }
  ElementTransform::Sprite sprite{std::move(value).value(), std::move(frames->glyphs), std::move(frames->placement)};
  entries.elements.push_back(ClockElement{*id, ElementTransform{std::move(sprite)}});
  // The rule is appended after its element, so elements and rules each stay in document order.
  if (shown) entries.rules.push_back(std::move(*shown));
  return {};
}

}  // namespace

Result<MetadataEntries> read_digital_clock(const xml::Node& element, const Settings& options) {
  Result<HourFormulas> hours = read_format(element, options);
  if (!hours.ok()) return forward_error(std::move(hours));
  Result<std::optional<FadeDuration>> fade = parse_fade(element);
  if (!fade.ok()) return forward_error(std::move(fade));
  MetadataEntries entries;
  std::vector<std::string> faults;
  for (xml::Node part : element.children()) {
    // Text and other non-element children are skipped.
    if (!part.is_element()) continue;
    const Status read = read_part(part, *hours, *fade, options, entries);
    // A failing part appends nothing, since read_part only appends after its last check, and the
    // loop goes on so that every faulty part is reported.
    if (!read.ok()) faults.push_back(tag_error_line(part, read.error().message));
  }
  if (!faults.empty()) return fail("{}", fmt::join(faults, ", "));
  return entries;
}

}  // namespace quarn::parser_detail
