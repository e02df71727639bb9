#pragma once
// How the clock counts hours, with its text forms.

#include <optional>
#include <string_view>

namespace quarn {

enum class TimeFormat { Auto, Hours12, Hours24 };

// "auto", "12" or "24": the form stored and given on the command line.
std::string_view time_format_text(TimeFormat format);

// "Auto", "Hours12" or "Hours24": the form in messages.
std::string_view time_format_name(TimeFormat format);

// Exactly "auto", "12" or "24" (case-sensitive) with white space around it allowed.
std::optional<TimeFormat> parse_time_format(std::string_view text);

}  // namespace quarn
