/*
 * Reads a setting's value from text and describes what the setting accepts, using two visitors
 * over the definition's kind. ParseAs carries the text and hands colours, time formats and numbers
 * to their own text parsers. Expected builds the matching wording for the warnings, so both
 * visitors must cover the same five kinds.
 */
#include "core/settings/setting_value_text.h"

#include "base/white_space.h"
#include "core/settings/color_text.h"
#include "core/settings/whole_number_text.h"

#include <fmt/format.h>

namespace quarn {
namespace {

struct ParseAs {
  std::string_view text;

  std::optional<SettingValue> operator()(const setting_kind::Boolean&) const {
    // The text is compared untrimmed and case-sensitively, so " true" and "True" are refused,
    // while the other kinds trim white space.
    if (text == "true") return SettingValue::from_boolean(true);
    if (text == "false") return SettingValue::from_boolean(false);
    return std::nullopt;
  }
  std::optional<SettingValue> operator()(const setting_kind::Color&) const {
    const std::optional<Rgb> color = parse_color(text);
    if (!color) return std::nullopt;
    return SettingValue::from_color(*color);
  }
  std::optional<SettingValue> operator()(const setting_kind::TimeFormat&) const {
    const std::optional<TimeFormat> format = parse_time_format(text);
    if (!format) return std::nullopt;
    return SettingValue::from_time_format(*format);
  }
  std::optional<SettingValue> operator()(const setting_kind::Number& kind) const {
    const std::optional<std::int32_t> number = parse_whole_number(text);
    // The range check comes after parsing. With min 50 and max 100, "120" parses to 120 and is
    // refused, and "abc" gives nothing at all.
    if (!number || *number < kind.min || *number > kind.max) return std::nullopt;
    return SettingValue::from_number(*number);
  }
  std::optional<SettingValue> operator()(const setting_kind::Choice& kind) const {
    const std::string_view word = trim_white_space(text);
    for (const ChoiceOption& option : kind.options) {
      if (option.value == word) return SettingValue::from_choice(std::string(option.value));
    }
    return std::nullopt;
  }
};

struct Expected {
  std::string operator()(const setting_kind::Boolean&) const { return "true or false"; }
  std::string operator()(const setting_kind::Color&) const { return "a color like #rrggbb"; }
  std::string operator()(const setting_kind::TimeFormat&) const { return "auto, 12 or 24"; }
  std::string operator()(const setting_kind::Number& kind) const {
    return fmt::format("a whole number from {} to {}", kind.min, kind.max);
  }
  std::string operator()(const setting_kind::Choice& kind) const {
    // Options are listed by value, not by label, in table order: options a and b give "one of a,
    // b".
    std::string text = "one of ";
    for (std::size_t i = 0; i < kind.options.size(); ++i) {
      if (i > 0) text += ", ";
      text += kind.options[i].value;
    }
    return text;
  }
};

}  // namespace

std::optional<SettingValue> parse_setting_value(const SettingDef& definition, std::string_view text) {
  return std::visit(ParseAs{text}, definition.kind);
}

std::string describe_expected(const SettingDef& definition) {
  return std::visit(Expected{}, definition.kind);
}

}  // namespace quarn
