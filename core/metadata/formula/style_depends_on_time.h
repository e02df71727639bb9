#pragma once
// Whether a face's style (its style rules and its size) can change with the time.

#include "core/metadata/clock_metadata.h"

namespace quarn {

// True when a rule's value or the size fails to evaluate without a time: every formula
// was tried at midnight when the face was parsed, so such a formula reads the time.
// A face whose style is false here looks the same all day.
bool style_depends_on_time(const ClockMetadata& metadata);

}  // namespace quarn
