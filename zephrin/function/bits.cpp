#include "zephrin/function/bits.h"

#include "zephrin/expect.h"

#include <cstdint>

namespace quarn::zephrin::builtins {
namespace {

using IntPairFunction = std::int64_t (*)(std::int64_t, std::int64_t);

// Applies `combine` to the two Ints of a pair, checking the first before the second.
Outcome int_pair(const Value& argument, IntPairFunction combine) {
  auto pair = expect_pair(argument, expect_int);
  if (!pair) return forward_error(std::move(pair));
  return Value::from_int(combine(pair->first, pair->second));
}

// A shift count reduced to 0..63 through its lowest six bits (-1 gives 63).
unsigned shift_count(std::int64_t count) {
  return static_cast<unsigned>(static_cast<std::uint64_t>(count) & 63u);
}

}  // namespace

Outcome bit_and(const Value& argument) {
  return int_pair(argument, [](std::int64_t a, std::int64_t b) { return a & b; });
}

Outcome bit_or(const Value& argument) {
  return int_pair(argument, [](std::int64_t a, std::int64_t b) { return a | b; });
}

Outcome bit_xor(const Value& argument) {
  return int_pair(argument, [](std::int64_t a, std::int64_t b) { return a ^ b; });
}

Outcome shift_left(const Value& argument) {
  // Shifted as unsigned, so that bits moving into or past the sign bit are well defined.
  return int_pair(argument, [](std::int64_t value, std::int64_t count) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value) << shift_count(count));
  });
}

Outcome shift_right(const Value& argument) {
  return int_pair(argument, [](std::int64_t value, std::int64_t count) {
    return value >> shift_count(count);
  });
}

Outcome bit_not(const Value& argument) {
  auto value = expect_int(argument);
  if (!value) return forward_error(std::move(value));
  return Value::from_int(~*value);
}

}  // namespace quarn::zephrin::builtins
