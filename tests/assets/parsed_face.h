#pragma once
// The built-in face as the program reads it: its metadata parsed against the built-in
// settings, with the seconds plate on or off. Each is parsed once per test program.

#include "core/metadata/clock_metadata.h"
#include "core/settings/settings.h"

namespace quarn::testing::tessary {

// The defaults of the built-in settings, the time format resolved to 24 hours, with
// "seconds" set as asked.
Settings builtin_settings_with(bool seconds);

// The face's metadata for those settings; a parse error fails the calling test and
// gives empty metadata.
const ClockMetadata& parsed_face(bool seconds);

}  // namespace quarn::testing::tessary
