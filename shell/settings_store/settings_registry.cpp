#include "shell/settings_store/settings_registry.h"

#include "core/settings/color_text.h"
#include "core/settings/setting_value_text.h"
#include "core/settings/time_format.h"
#include "shell/settings_store/raw_value.h"

#include <optional>
#include <string>
#include <type_traits>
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

std::optional<std::uint32_t> read_dword(const Key& key, std::string_view name) {
  const auto raw = registry::read_raw_value(key, name);
  if (!raw) return std::nullopt;
  const auto number = registry::dword_from_raw_value(*raw);
  if (!number) return std::nullopt;
  return *number;
}

std::optional<std::string> read_text(const Key& key, std::string_view name) {
  const auto raw = registry::read_raw_value(key, name);
  if (!raw) return std::nullopt;
  auto text = registry::text_from_raw_value(*raw);
  if (!text) return std::nullopt;
  return std::move(text).value();
}

std::optional<SettingValue> read_boolean(const Key& key, std::string_view name) {
  const auto number = read_dword(key, name);
  if (!number) return std::nullopt;
  return SettingValue::from_boolean(*number != 0);
}

std::optional<SettingValue> read_number(const Key& key, std::string_view name,
                                        const setting_kind::Number& kind) {
  const auto number = read_dword(key, name);
  if (!number) return std::nullopt;
  const auto value = static_cast<std::int32_t>(*number);
  if (value < kind.min || value > kind.max) return std::nullopt;
  return SettingValue::from_number(value);
}

// A setting stored as text (a colour, a time format or a choice): read as its text form.
std::optional<SettingValue> read_text_setting(const Key& key, const SettingDef& definition) {
  const auto text = read_text(key, definition.key);
  if (!text) return std::nullopt;
  return parse_setting_value(definition, *text);
}

// The stored value of `definition` when it reads and checks well.
std::optional<SettingValue> read_stored_setting(const Key& key, const SettingDef& definition) {
  return std::visit(
      [&](const auto& kind) -> std::optional<SettingValue> {
        using Kind = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<Kind, setting_kind::Boolean>) {
          return read_boolean(key, definition.key);
        } else if constexpr (std::is_same_v<Kind, setting_kind::Number>) {
          return read_number(key, definition.key, kind);
        } else {
          return read_text_setting(key, definition);
        }
      },
      definition.kind);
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
