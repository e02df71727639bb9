#pragma once
// The style step: whether the face gets a new look at a frame's time.

#include "core/metadata/formula/clock_time.h"
#include "core/renderer/svg/face_state.h"

namespace quarn {

// Works out the style rules' values and the size scale at `time` and compares them
// with those of the look now shown. Unchanged when they are equal, and without
// evaluating anything once a look exists when nothing in the style reads the time.
// Otherwise stores them as the look now shown (before recolouring, so a recolouring
// that fails is not tried again until a value changes) and answers the new look:
// the face recoloured, cut into layers around the elements left visible, with the
// longest fade of the rules that changed. The first look after set-up or a resize
// has no fade. Failed only when the recolouring fails.
StyleChange evaluate_style(FaceState& state, ClockTime time);

}  // namespace quarn
