/*
 * Gives the two text forms of TimeFormat. It parses the stored form back by comparing the trimmed
 * text with time_format_text of each value.
 */
#include "core/settings/time_format.h"

#include "base/white_space.h"

namespace quarn {

std::string_view time_format_text(TimeFormat format) {
  switch (format) {
    case TimeFormat::Auto: return "auto";
    case TimeFormat::Hours12: return "12";
    case TimeFormat::Hours24: return "24";
  }
  // Reached only for a value outside the three enumerators, which is then shown as auto.
  return "auto";
}

std::string_view time_format_name(TimeFormat format) {
  switch (format) {
    case TimeFormat::Auto: return "Auto";
    case TimeFormat::Hours12: return "Hours12";
    case TimeFormat::Hours24: return "Hours24";
  }
  return "Auto";
}

std::optional<TimeFormat> parse_time_format(std::string_view text) {
  const std::string_view trimmed = trim_white_space(text);
  for (const TimeFormat format : {TimeFormat::Auto, TimeFormat::Hours12, TimeFormat::Hours24}) {
    if (trimmed == time_format_text(format)) return format;
  }
  return std::nullopt;
}

}  // namespace quarn
