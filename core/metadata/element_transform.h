#pragma once
// How a clock element moves: a group that turns, or a sprite that shows one of its
// frames.

#include "core/metadata/drawing_point.h"
#include "core/metadata/formula/value_expression.h"
#include "core/metadata/glyph_placement.h"

#include <optional>
#include <string>
#include <variant>

namespace quarn {

struct ElementTransform {
  struct Rotate {
    ValueExpression angle_expr;  // the angle in degrees
    // As read, the point in the face's own (viewBox) units; once the face is parsed,
    // the rotation centre in drawing pixels (that point mapped, or the pivot's centre).
    std::optional<DrawingPoint> center;
    std::optional<std::string> pivot;  // the id of the marker whose centre is the centre
  };

  struct Sprite {
    ValueExpression value_expr;  // the number of the frame to show
    // The prefix of the frame ids: the frames are the groups `frames`_0, `frames`_1, ...
    std::string frames;
    std::optional<GlyphPlacement> glyphs;  // present when the frames are drawn at a marker
  };

  std::variant<Rotate, Sprite> variant;

  // The transform when it is of that variant, otherwise null.
  const Rotate* rotate() const { return std::get_if<Rotate>(&variant); }
  Rotate* rotate() { return std::get_if<Rotate>(&variant); }
  const Sprite* sprite() const { return std::get_if<Sprite>(&variant); }
  Sprite* sprite() { return std::get_if<Sprite>(&variant); }
};

}  // namespace quarn
