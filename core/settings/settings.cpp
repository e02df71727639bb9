/*
 * Implements the settings map over a std::map with a transparent comparator, so lookups by
 * string_view need no temporary string. Each typed getter goes through find and then the
 * SettingValue accessor of its kind.
 */
#include "core/settings/settings.h"

namespace quarn {
namespace {

// Shared by the typed getters. It takes the accessor as a member-function pointer and copies the
// payload out; a null value and a value of the wrong kind both give nothing.
template <class T>
std::optional<T> payload(const SettingValue* value, const T* (SettingValue::*as)() const) {
  if (value == nullptr) return std::nullopt;
  const T* found = (value->*as)();
  if (found == nullptr) return std::nullopt;
  return *found;
}

}  // namespace

std::optional<SettingValue> Settings::get(std::string_view key) const {
  const SettingValue* value = find(key);
  if (value == nullptr) return std::nullopt;
  return *value;
}

const SettingValue* Settings::find(std::string_view key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second;
}

void Settings::insert(std::string_view key, SettingValue value) {
  const auto found = entries_.find(key);
  // A present key is assigned in place, so a new std::string key is built only for a new key.
  if (found != entries_.end()) {
    found->second = std::move(value);
  } else {
    entries_.emplace(std::string(key), std::move(value));
  }
}

std::optional<bool> Settings::boolean(std::string_view key) const {
  return payload(find(key), &SettingValue::as_boolean);
}

std::optional<Rgb> Settings::color(std::string_view key) const {
  return payload(find(key), &SettingValue::as_color);
}

std::optional<TimeFormat> Settings::time_format(std::string_view key) const {
  return payload(find(key), &SettingValue::as_time_format);
}

std::optional<std::int32_t> Settings::integer(std::string_view key) const {
  return payload(find(key), &SettingValue::as_number);
}

std::optional<std::string_view> Settings::choice(std::string_view key) const {
  const SettingValue* value = find(key);
  if (value == nullptr || value->as_choice() == nullptr) return std::nullopt;
  // The view points into the stored string, so it dangles once that entry is replaced or the
  // Settings is destroyed.
  return std::string_view(*value->as_choice());
}

}  // namespace quarn
