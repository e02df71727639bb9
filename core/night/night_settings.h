#pragma once
// Night dimming: when the clock is dimmed, and how far.

#include "core/settings/settings.h"

#include <cstdint>

namespace quarn {

enum class NightMode {
  Off,       // never dim
  Schedule,  // dim from start_hour to end_hour
  On,        // always dim
};

struct NightSettings {
  std::uint32_t start_hour = 21;  // 0 to 23
  std::uint32_t end_hour = 7;     // 0 to 23
  float brightness = 0.3f;        // 0 to 1, 1 is full brightness
  NightMode mode = NightMode::Off;
  bool operator==(const NightSettings&) const = default;
};

// Reads "nightmode" (the word on, schedule or off), "nightstart" and "nightend"
// (hours 0 to 23) and "nightbrightness" (percent). A missing or unusable value gives
// its default (Off, 21, 7, 30 %); only an unknown mode word writes a Warn record.
NightSettings read_night_settings(const Settings& settings);

}  // namespace quarn
