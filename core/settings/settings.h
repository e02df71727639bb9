#pragma once
// The settings map: keys (UTF-8 texts, compared and ordered by their bytes) to
// values. The user's settings and a face's options share it.

#include "core/settings/rgb.h"
#include "core/settings/setting_value.h"
#include "core/settings/time_format.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quarn {

class Settings {
 public:
  using Map = std::map<std::string, SettingValue, std::less<>>;

  // A copy of the value of `key`, if there is one.
  std::optional<SettingValue> get(std::string_view key) const;
  // The value of `key` without a copy, or null.
  const SettingValue* find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }

  // Stores the pair; an existing value of the key is replaced.
  void insert(std::string_view key, SettingValue value);

  // The value of `key` when it is of that kind; an absent key and a value of another
  // kind both give nothing.
  std::optional<bool> boolean(std::string_view key) const;
  std::optional<Rgb> color(std::string_view key) const;
  std::optional<TimeFormat> time_format(std::string_view key) const;
  std::optional<std::int32_t> integer(std::string_view key) const;
  std::optional<std::string_view> choice(std::string_view key) const;

  // The pairs in key order.
  Map::const_iterator begin() const { return entries_.begin(); }
  Map::const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  bool operator==(const Settings&) const = default;

 private:
  Map entries_;
};

}  // namespace quarn
