/*
 * Reads the face tools' inputs. The face text comes from a file or the built-in face, and the
 * settings from command-line overrides over the built-in definitions. The clock time is
 * fixed-width HH:MM:SS.mmm text, read field by field.
 */
#include "tools/face_tool/face_input.h"

#include "assets/builtin_face.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/command_line_settings.h"
#include "core/settings/settings_assembly.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace quarn::face_tool {
namespace {

// Exactly `digits` ASCII digits at `pos`, no greater than `largest`.
std::optional<std::uint32_t> read_field(std::string_view text, std::size_t pos, std::size_t digits,
                                        std::uint32_t largest) {
  // A field that would run past the end of the text gives nothing instead of reading beyond it.
  if (pos + digits > text.size()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text.substr(pos, digits)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  // For example, "24" in the hour field, whose largest value is 23, gives nothing.
  if (value > largest) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> read_face(const std::string& path) {
  if (path == "-") return std::string(builtin_face_text());
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  // The stream is checked for a read error only after the whole buffer has been copied.
  if (file.bad()) return std::nullopt;
  return std::move(content).str();
}

Settings tool_settings(std::span<const std::string> overrides) {
  const auto definitions = builtin_settings();
  Settings settings = parse_command_line_settings(overrides, definitions);
  settings = fill_default_settings(std::move(settings), definitions);
  // An auto time format is resolved through a callback that always answers 24 hours.
  return resolve_auto_time_format(std::move(settings), [] { return TimeFormat::Hours24; });
}

std::optional<ClockTime> parse_clock_time(std::string_view text) {
  // The length and separator checks come first, so each field read below sees only its digits;
  // "07:05:09.042" gives 7, 5, 9 and 42.
  if (text.size() != 12 || text[2] != ':' || text[5] != ':' || text[8] != '.') return std::nullopt;
  const auto hour = read_field(text, 0, 2, 23);
  const auto minute = read_field(text, 3, 2, 59);
  const auto second = read_field(text, 6, 2, 59);
  const auto millisecond = read_field(text, 9, 3, 999);
  if (!hour || !minute || !second || !millisecond) return std::nullopt;
  return ClockTime{*hour, *minute, *second, *millisecond};
}

}  // namespace quarn::face_tool
