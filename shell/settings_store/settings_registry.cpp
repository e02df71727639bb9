#include "shell/settings_store/settings_registry.h"

#include "core/settings/color_text.h"
#include "core/settings/setting_value_text.h"
#include "core/settings/time_format.h"
#include "shell/settings_store/raw_value.h"

#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace quarn {
namespace {

using registry::Access;
using registry::Key;
using registry::RawValue;
using registry::RegistryError;

std::string key_path(std::string_view product_name) {
  return "Software\\Vantrel\\" + std::string(product_name);
}

// The text form of a stored value, as the settings' text reader takes it. Flags and
// numbers are stored as DWORDs: a flag is true for any number but 0, a number is the
// DWORD's signed 32 bits. The other kinds are stored as their text.
std::optional<std::string> stored_text(const RawValue& raw, const SettingKind& kind) {
  const bool is_flag = std::holds_alternative<setting_kind::Boolean>(kind);
  if (!is_flag && !std::holds_alternative<setting_kind::Number>(kind)) {
    auto text = registry::text_from_raw_value(raw);
    if (!text) return std::nullopt;
    return std::move(text).value();
  }
  const auto number = registry::dword_from_raw_value(raw);
  if (!number) return std::nullopt;
  if (is_flag) return std::string(*number != 0 ? "true" : "false");
  return std::to_string(static_cast<std::int32_t>(*number));
}

// The stored value of `definition` when it reads and checks well.
std::optional<SettingValue> read_stored_setting(const Key& key, const SettingDef& definition) {
  const auto raw = registry::read_raw_value(key, definition.key);
  if (!raw) return std::nullopt;
  const std::optional<std::string> text = stored_text(*raw, definition.kind);
  if (!text) return std::nullopt;
  return parse_setting_value(definition, *text);
}

// The stored form of `value`, by its own kind.
RawValue raw_value_of(const SettingValue& value) {
  return std::visit(
      [](const auto& payload) -> RawValue {
        using Payload = std::decay_t<decltype(payload)>;
        if constexpr (std::is_same_v<Payload, bool>) {
          return registry::raw_value_from(std::uint32_t{payload ? 1u : 0u});
        } else if constexpr (std::is_same_v<Payload, Rgb>) {
          return registry::raw_value_from(format_color(payload));
        } else if constexpr (std::is_same_v<Payload, TimeFormat>) {
          return registry::raw_value_from(time_format_text(payload));
        } else if constexpr (std::is_same_v<Payload, std::int32_t>) {
          return registry::raw_value_from(static_cast<std::uint32_t>(payload));
        } else {
          return registry::raw_value_from(std::string_view(payload));
        }
      },
      value.variant());
}

// Writes the value of every definition present in `settings` and deletes the others,
// in table order and in one change of the key. Deleting a value that is not there
// is no failure.
Result<void, RegistryError> save_values(Key& key, std::span<const SettingDef> definitions,
                                        const Settings& settings) {
  std::vector<RawValue> raw_values;
  raw_values.reserve(definitions.size());  // the changes view them
  std::vector<registry::ValueChange> changes;
  for (const SettingDef& definition : definitions) {
    const SettingValue* value = settings.find(definition.key);
    if (!value) {
      changes.push_back({.name = definition.key, .remove = true, .data = {}});
      continue;
    }
    const RawValue& raw = raw_values.emplace_back(raw_value_of(*value));
    changes.push_back({definition.key, false, raw.value_type, raw.bytes});
  }
  return key.apply(changes);
}

}  // namespace

Settings load_settings(const registry::Store& store, std::string_view product_name,
                       std::span<const SettingDef> definitions) {
  Settings settings;
  auto opened = store.open_key(key_path(product_name), Access::read);
  if (!opened) return settings;
  Key key = std::move(opened).value();
  for (const SettingDef& definition : definitions) {
    if (auto value = read_stored_setting(key, definition)) {
      settings.insert(definition.key, std::move(*value));
    }
  }
  key.close();
  return settings;
}

Result<void, RegistryError> save_settings(const registry::Store& store,
                                          std::string_view product_name,
                                          std::span<const SettingDef> definitions,
                                          const Settings& settings) {
  auto created = store.create_key(key_path(product_name), Access::all);
  if (!created) return forward_error(std::move(created));
  Key key = std::move(created->key);
  auto saved = save_values(key, definitions, settings);
  key.close();
  return saved;
}

Settings load_settings(std::string_view product_name, std::span<const SettingDef> definitions) {
  return load_settings(registry::Store::current_user(), product_name, definitions);
}

Result<void, RegistryError> save_settings(std::string_view product_name,
                                          std::span<const SettingDef> definitions,
                                          const Settings& settings) {
  return save_settings(registry::Store::current_user(), product_name, definitions, settings);
}

}  // namespace quarn
