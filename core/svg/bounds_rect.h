#pragma once

namespace quarn::svg {

// The part of the face drawing that the clock shows, in the drawing's user units as
// written on its <rect>.
struct BoundsRect {
  float x = 0;
  float y = 0;
  float width = 0;   // above 0
  float height = 0;  // above 0
  bool operator==(const BoundsRect&) const = default;
};

}  // namespace quarn::svg
