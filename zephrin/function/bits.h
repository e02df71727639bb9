#pragma once
// Bit operations on Ints as 64-bit two's complement numbers: "bitand", "bitor",
// "bitxor", "bitnot", "shl" and "shr".

#include "zephrin/function/argument.h"

namespace quarn::zephrin::builtins {

// Each of these takes a pair of Ints.
Outcome bit_and(const Value& argument);
Outcome bit_or(const Value& argument);
Outcome bit_xor(const Value& argument);
// (value, count): shifts by the count's lowest six bits (0 to 63); bits shifted out
// are lost, and no count is an error.
Outcome shift_left(const Value& argument);
// (value, count): as shift_left, but to the right with copies of the sign bit coming in.
Outcome shift_right(const Value& argument);

// One Int with all 64 bits inverted.
Outcome bit_not(const Value& argument);

}  // namespace quarn::zephrin::builtins
