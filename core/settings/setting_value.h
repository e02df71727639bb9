#pragma once
// The value of a user setting or of a face option.

#include "core/settings/rgb.h"
#include "core/settings/time_format.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace quarn {

// The variant of a SettingValue without its payload, in the order of the variants.
enum class SettingValueKind { Boolean, Color, TimeFormat, Number, Choice };

class SettingValue {
 public:
  using Variant = std::variant<bool, Rgb, TimeFormat, std::int32_t, std::string>;

  static SettingValue from_boolean(bool flag) { return SettingValue(std::in_place_type<bool>, flag); }
  static SettingValue from_color(Rgb color) { return SettingValue(std::in_place_type<Rgb>, color); }
  static SettingValue from_time_format(TimeFormat format) {
    return SettingValue(std::in_place_type<TimeFormat>, format);
  }
  static SettingValue from_number(std::int32_t number) {
    return SettingValue(std::in_place_type<std::int32_t>, number);
  }
  static SettingValue from_choice(std::string word) {
    return SettingValue(std::in_place_type<std::string>, std::move(word));
  }

  SettingValueKind kind() const { return static_cast<SettingValueKind>(variant_.index()); }
  const Variant& variant() const { return variant_; }

  // The payload when the value is of that variant, otherwise null.
  const bool* as_boolean() const { return std::get_if<bool>(&variant_); }
  const Rgb* as_color() const { return std::get_if<Rgb>(&variant_); }
  const TimeFormat* as_time_format() const { return std::get_if<TimeFormat>(&variant_); }
  const std::int32_t* as_number() const { return std::get_if<std::int32_t>(&variant_); }
  const std::string* as_choice() const { return std::get_if<std::string>(&variant_); }

  // The variant name with the payload: Boolean(true), Color((32, 32, 32)),
  // TimeFormat(Hours12), Number(90), Choice("word").
  std::string debug_form() const;

  bool operator==(const SettingValue&) const = default;

 private:
  template <class T, class Payload>
  SettingValue(std::in_place_type_t<T> type, Payload&& payload) : variant_(type, std::forward<Payload>(payload)) {}

  Variant variant_;
};

}  // namespace quarn
