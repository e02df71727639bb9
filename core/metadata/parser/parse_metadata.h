#pragma once
// Reading a face's metadata: its options merged with the user's settings, the size,
// background and bounds, the clock elements and style rules with their formulas
// compiled, the markers resolved to drawing pixels and the elements in drawing order.

#include "base/result.h"
#include "core/metadata/clock_metadata.h"
#include "core/metadata/parser/marker_drawing.h"
#include "core/settings/settings.h"

#include <string_view>

namespace quarn {

// The metadata of the face `text` against the user's `settings`, or one error text:
// "Failed to parse SVG: {}" for a text that is no XML; "Errors in the clock
// metadata:\n" with every option error, or else every error of the root attributes
// and tags, one a line; or the first error of the marker pass alone. Writes Warn
// records for settings that do not fit the face's options and for a size outside 10
// to 100 percent.
Result<ClockMetadata> parse_metadata(std::string_view text, const Settings& settings);

// The same with the layout of the marker pass made by `load`.
Result<ClockMetadata> parse_metadata(std::string_view text, const Settings& settings,
                                     const MarkerDrawingLoader& load);

}  // namespace quarn
