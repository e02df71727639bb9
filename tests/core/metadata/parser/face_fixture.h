#pragma once
// Small faces for the metadata parser's tests, and a drawing that answers the marker
// pass without laying anything out.

#include "base/result.h"
#include "core/metadata/clock_metadata.h"
#include "core/metadata/parser/marker_drawing.h"
#include "core/settings/settings.h"

#include <map>
#include <string>
#include <string_view>

namespace quarn::testing {

// An SVG of 100 by 100 pixels whose first vantrel element holds `metadata` and has the
// root attributes `root_attributes` (such as "size=\"90\""), followed by `drawing`.
std::string face(std::string_view metadata, std::string_view drawing = "",
                 std::string_view root_attributes = "");

// The five built-in settings at their defaults, the time format 24 hours.
Settings default_settings();

// The error text, or "(no error)".
std::string error_text(const Result<ClockMetadata>& result);

// Marker boxes by id, in a drawing of the given size; counts how often it is loaded.
struct FakeLayout {
  float width = 100;
  float height = 100;
  std::map<std::string, MarkerBox, std::less<>> boxes;
  int loads = 0;

  MarkerDrawingLoader loader();
};

}  // namespace quarn::testing
