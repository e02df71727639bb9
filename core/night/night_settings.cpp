/*
 * Turns the face settings into NightSettings, with each field read by its own helper. Every
 * unreadable or out-of-range value falls back to that field's default instead of failing. Hours
 * and the brightness percent both go through whole_number_reading, so a time-format setting also
 * counts as a number.
 */
#include "core/night/night_settings.h"

#include "base/log.h"
#include "base/quoted.h"
#include "core/night/log_target.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace quarn {
namespace {

// A Number as it is; a TimeFormat Hours12 as 12 and Hours24 as 24; nothing else.
std::optional<std::int32_t> whole_number_reading(const Settings& settings, std::string_view key) {
  // An integer setting wins. Only when the key holds none is it read as a time format, and a
  // missing one counts as Auto.
  if (const std::optional<std::int32_t> number = settings.integer(key)) return number;
  switch (settings.time_format(key).value_or(TimeFormat::Auto)) {
    case TimeFormat::Hours12: return 12;
    case TimeFormat::Hours24: return 24;
    case TimeFormat::Auto: return std::nullopt;
  }
  return std::nullopt;
}

NightMode read_mode(const Settings& settings) {
  const std::optional<std::string_view> word = settings.choice("nightmode");
  if (!word || *word == "off") return NightMode::Off;
  if (*word == "on") return NightMode::On;
  if (*word == "schedule") return NightMode::Schedule;
  log::warn(night_log_target, "Night mode {} is unknown, the clock does not dim", quoted(*word));
  return NightMode::Off;
}

std::uint32_t read_hour(const Settings& settings, std::string_view key, std::uint32_t fallback) {
  const std::optional<std::int32_t> hour = whole_number_reading(settings, key);
  // Hours outside 0 to 23 are dropped, not clamped: a Hours24 setting reads as 24 and so gives the
  // fallback.
  if (!hour || *hour < 0 || *hour > 23) return fallback;
  return static_cast<std::uint32_t>(*hour);
}

float read_brightness(const Settings& settings) {
  const std::optional<std::int32_t> percent = whole_number_reading(settings, "nightbrightness");
  // Example: 45 gives 0.45, 250 gives 2.5 and is clamped to 1, -10 gives 0, Hours12 gives 0.12,
  // and no reading gives 0.3.
  const float brightness = percent ? static_cast<float>(*percent) / 100.0f : 0.3f;
  return std::clamp(brightness, 0.0f, 1.0f);
}

}  // namespace

NightSettings read_night_settings(const Settings& settings) {
  NightSettings night;
  night.mode = read_mode(settings);
  night.start_hour = read_hour(settings, "nightstart", 21);
  night.end_hour = read_hour(settings, "nightend", 7);
  night.brightness = read_brightness(settings);
  return night;
}

}  // namespace quarn
