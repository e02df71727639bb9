#pragma once
// Where a sprite draws its frames when they are drawn at a marker instead of in place.

#include "core/metadata/drawing_point.h"
#include "core/metadata/fade_duration.h"

#include <optional>
#include <string>

namespace quarn {

struct GlyphPlacement {
  std::string prefix;                    // the frame-id prefix, the sprite's `frames`
  std::string marker;                    // the id of the element the frame is drawn at
  std::optional<DrawingPoint> position;  // the marker's centre, filled by the marker pass
  std::optional<FadeDuration> fade;      // how long the change between frames fades
};

}  // namespace quarn
