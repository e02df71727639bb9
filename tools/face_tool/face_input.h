#pragma once
// The inputs of the face tools (face-probe, face-render): the face text, the
// settings and the clock time, read from their command-line arguments.

#include "core/metadata/formula/clock_time.h"
#include "core/settings/settings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quarn::face_tool {

// The text of the face file at `path`, or of the built-in face for "-"; nothing when
// the file cannot be read.
std::optional<std::string> read_face(const std::string& path);

// The built-in definitions' defaults overridden by "--KEY VALUE" pairs, as on the
// program's command line; an "auto" time format counts as 24 hours.
Settings tool_settings(std::span<const std::string> overrides);

// A time written HH:MM:SS.mmm, every field within its range.
std::optional<ClockTime> parse_clock_time(std::string_view text);

}  // namespace quarn::face_tool
