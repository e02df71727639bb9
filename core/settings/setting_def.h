#pragma once
// The definition of a built-in setting: its kind with the default, its key and its
// label. Definitions are constant data, passed as a read-only list in table order.

#include "core/settings/rgb.h"
#include "core/settings/setting_value.h"
#include "core/settings/time_format.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace quarn {

// One choice of a Choice setting: the word stored and compared, and the text shown.
struct ChoiceOption {
  std::string_view value;
  std::string_view label;
};

// The kinds of a built-in setting, in the order of the SettingValue variants.
namespace setting_kind {

struct Boolean {
  bool default_value = false;
};

struct Color {
  Rgb default_value;
};

struct TimeFormat {
  quarn::TimeFormat default_value = quarn::TimeFormat::Auto;
};

// Accepts min to max inclusive.
struct Number {
  std::int32_t default_value = 0;
  std::int32_t min = 0;
  std::int32_t max = 0;
};

struct Choice {
  std::string_view default_value;
  std::span<const ChoiceOption> options;
};

}  // namespace setting_kind

using SettingKind = std::variant<setting_kind::Boolean, setting_kind::Color, setting_kind::TimeFormat,
                                 setting_kind::Number, setting_kind::Choice>;

struct SettingDef {
  SettingKind kind;
  // The name in the Settings, in the store, on the command line and as a face option.
  std::string_view key;
  // The text shown in the settings window.
  std::string_view label;
};

// The default of the definition's kind as a value (for a Choice, its default word).
SettingValue default_value(const SettingDef& definition);

}  // namespace quarn
