#pragma once
// Choosing a value: "if", and the smallest or largest of a list of numbers.

#include "zephrin/function/argument.h"

namespace quarn::zephrin::builtins {

// (condition, value if true, value if false): one of the two values, unchanged.
Outcome choose(const Value& argument);

// The smallest number of a Tuple. Floats and Ints are compared each among their own
// kind; a NaN never wins; an Int wins over a Float only when strictly smaller once
// converted. An empty Tuple gives the largest Int.
Outcome smallest(const Value& argument);

// The largest number of a Tuple, by the same rules; an empty Tuple gives the smallest Int.
Outcome largest(const Value& argument);

}  // namespace quarn::zephrin::builtins
