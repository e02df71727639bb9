#pragma once
// A part of the face that moves with the time.

#include "core/metadata/element_transform.h"

#include <string>

namespace quarn {

struct ClockElement {
  // For a rotation the id of the group that turns; for a sprite its name in the
  // metadata, used in messages.
  std::string id;
  ElementTransform transform;
};

}  // namespace quarn
