/*
 * Converts the face settings into engine values once, in the order the settings iterate. Each
 * value is paired with its name, so that FormulaContext can find options by name.
 */
#include "core/metadata/formula/option_values.h"

#include "core/settings/color_text.h"

#include <type_traits>

namespace quarn {
namespace {

zephrin::Value engine_value(const SettingValue& setting) {
  return std::visit(
      [](const auto& payload) {
        using T = std::decay_t<decltype(payload)>;
        // The branch is chosen at compile time by payload type: bool, Rgb, TimeFormat and int32
        // each get their own, and every other type goes to from_text.
        if constexpr (std::is_same_v<T, bool>) {
          return zephrin::Value::from_boolean(payload);
        } else if constexpr (std::is_same_v<T, Rgb>) {
          // A colour becomes its "#rrggbb" text, the same form the colour functions parse, so a
          // colour option can be passed to mix.
          return zephrin::Value::from_string(format_color(payload));
        } else if constexpr (std::is_same_v<T, TimeFormat>) {
          // Only Hours12 gives 12; every other format gives 24.
          return zephrin::Value::from_int(payload == TimeFormat::Hours12 ? 12 : 24);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          return zephrin::Value::from_int(payload);
        } else {
          return zephrin::Value::from_text(payload);
        }
      },
      setting.variant());
}

}  // namespace

std::vector<OptionValue> option_values(const Settings& options) {
  std::vector<OptionValue> values;
  // There is one entry per setting, so the size is known in advance.
  values.reserve(options.size());
  for (const auto& [name, setting] : options) values.push_back({name, engine_value(setting)});
  return values;
}

}  // namespace quarn
