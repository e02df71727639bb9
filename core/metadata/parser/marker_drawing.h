#pragma once
// What the marker pass asks of the face as the SVG renderer lays it out: the drawing's
// size and the box of an element found by its id.

#include "base/result.h"
#include "core/svg/raster/geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace quarn {

// A box in drawing pixels; right and bottom exclusive.
using MarkerBox = raster::DrawingRect;

class MarkerDrawing {
 public:
  virtual ~MarkerDrawing() = default;

  // The drawing's width and height in pixels.
  virtual float width() const = 0;
  virtual float height() const = 0;

  // The bounding box of the drawn element with this id; nothing when no drawn element
  // carries the id or when it has no box.
  virtual std::optional<MarkerBox> bounding_box(std::string_view id) const = 0;
};

// Lays a face text out; the error is the SVG parser's message.
using MarkerDrawingLoader = std::function<Result<std::unique_ptr<MarkerDrawing>>(std::string_view text)>;

}  // namespace quarn
