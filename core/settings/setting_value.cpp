/*
 * Builds the debug text of a SettingValue by visiting its variant, with one overload for each
 * payload type.
 */
#include "core/settings/setting_value.h"

#include "base/quoted.h"

#include <fmt/format.h>

namespace quarn {
namespace {

struct DebugForm {
  std::string operator()(bool flag) const { return fmt::format("Boolean({})", flag); }
  // The channels are uint8_t, which fmt prints as numbers, so the result is Color((32, 32, 32))
  // and not characters.
  std::string operator()(Rgb color) const {
    return fmt::format("Color(({}, {}, {}))", color.r, color.g, color.b);
  }
  std::string operator()(TimeFormat format) const {
    return fmt::format("TimeFormat({})", time_format_name(format));
  }
  std::string operator()(std::int32_t number) const { return fmt::format("Number({})", number); }
  std::string operator()(const std::string& word) const {
    return fmt::format("Choice({})", quoted(word));
  }
};

}  // namespace

std::string SettingValue::debug_form() const { return std::visit(DebugForm{}, variant_); }

}  // namespace quarn
