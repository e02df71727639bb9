#pragma once
// A point of the face drawing. Once the face is parsed, in drawing pixels.

namespace quarn {

struct DrawingPoint {
  float x = 0;
  float y = 0;
  bool operator==(const DrawingPoint&) const = default;
};

}  // namespace quarn
