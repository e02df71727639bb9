#pragma once
// Rounding a number to a whole Float: "floor", "round" and "ceil". An Int is converted
// to a Float unchanged.

#include "zephrin/function/argument.h"

namespace quarn::zephrin::builtins {

Outcome round_down(const Value& argument);
// Halves go away from zero: 2.5 gives 3.0, -0.5 gives -1.0.
Outcome round_nearest(const Value& argument);
Outcome round_up(const Value& argument);

}  // namespace quarn::zephrin::builtins
