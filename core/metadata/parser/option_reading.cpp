/*
 * Reads the <option> tags of a face. collect_options walks the children of each vantrel element,
 * parse_option checks the name and value attributes, and read_option_value picks the kind of the
 * value. Every bad option is gathered before failing, so the report lists all of them rather than
 * only the first.
 */
#include "core/metadata/parser/option_reading.h"

#include "base/quoted.h"
#include "base/white_space.h"
#include "core/metadata/parser/error_report.h"
#include "core/metadata/parser/vantrel_elements.h"
#include "core/settings/color_text.h"
#include "core/settings/whole_number_text.h"
#include "core/settings/word_text.h"

#include <string>

namespace quarn::parser_detail {
namespace {

std::optional<SettingValue> read_option_value(std::string_view written) {
  // Surrounding white space is dropped before matching, so " 42 " reads as the number 42, while
  // "True" is no flag and goes on to the later tests.
  const std::string_view text = trim_white_space(written);
  if (text == "true") return SettingValue::from_boolean(true);
  if (text == "false") return SettingValue::from_boolean(false);
  // A text starting with '#' that is no colour is not rejected here; it is still tried as a number
  // and then as a word.
  if (text.starts_with('#')) {
    if (const std::optional<Rgb> color = parse_color(text)) return SettingValue::from_color(*color);
  }
  if (const std::optional<std::int32_t> number = parse_whole_number(text)) {
    return SettingValue::from_number(*number);
  }
  if (std::optional<std::string> word = parse_word(text)) {
    return SettingValue::from_choice(std::move(*word));
  }
  return std::nullopt;
}

}  // namespace

Result<ClockOption> parse_option(const xml::Node& element) {
  const std::optional<std::string_view> name = element.attribute_value("name");
  if (!name) return fail("<option> has no name");
  const std::optional<std::string_view> written = element.attribute_value("value");
  if (!written) return fail("<option name=\"{}\"> has no value", *name);
  std::optional<SettingValue> value = read_option_value(*written);
  if (!value) {
    // The error quotes the value as written, before trimming, so the user sees their own text.
    return fail("<option name=\"{}\">: value {} must be true, false, #rrggbb, a whole number or a word",
                *name, quoted(*written));
  }
  // The name is kept as written, and it is the key the merge looks up in the user's settings.
  return ClockOption{std::string(*name), std::move(*value)};
}

Result<std::vector<ClockOption>> collect_options(const xml::Document& document) {
  std::vector<ClockOption> options;
  std::vector<std::string> errors;
  for (const xml::Node& vantrel : find_vantrel_elements(document)) {
    for (xml::Node child : vantrel.children()) {
      if (!child.is_element_named("option")) continue;
      Result<ClockOption> option = parse_option(child);
      if (option.ok()) {
        options.push_back(std::move(option).value());
      } else {
        errors.push_back(std::move(option).error().message);
      }
    }
  }
  if (!errors.empty()) return fail(metadata_error_report(errors));
  return options;
}

}  // namespace quarn::parser_detail
