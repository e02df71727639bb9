/*
 * Holds the if, min and max built-ins. choose picks one of two values already given in its tuple
 * by a Boolean. min and max share best_number and differ only in the comparison and the starting
 * bests.
 */
#include "zephrin/function/choice.h"

#include "zephrin/expect.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace quarn::zephrin::builtins {
namespace {

// Walks the elements first to last, keeping the best Float and the best Int apart;
// `Better` says whether its first operand should replace the second.
template <class Better>
Outcome best_number(const Value& argument, double float_start, std::int64_t int_start) {
  auto elements = expect_tuple(argument);
  if (!elements) return forward_error(std::move(elements));
  const Better better;
  double best_float = float_start;
  std::int64_t best_int = int_start;
  bool seen_float = false;
  bool seen_int = false;
  for (const Value& element : *elements) {
    if (const double* number = element.as_float()) {
      seen_float = true;
      // A NaN still counts as a Float seen but never becomes the best, so max of (NaN, 1.5) gives
      // 1.5.
      if (!std::isnan(*number) && better(*number, best_float)) best_float = *number;
    } else if (const std::int64_t* number = element.as_int()) {
      seen_int = true;
      if (better(*number, best_int)) best_int = *number;
    } else {
      return fail_with(EngineError::NotNumber{element});
    }
  }
  // With no Float seen the result stays an Int: min of (3, -1) gives Int -1.
  if (!seen_float) return Value::from_int(best_int);
  // Floats and Ints meet only here, with the Int compared as a double. The comparison is strict,
  // so a tie goes to the Float, as max of (2, 2.0) gives 2.0.
  if (seen_int && better(static_cast<double>(best_int), best_float)) {
    return Value::from_int(best_int);
  }
  return Value::from_float(best_float);
}

}  // namespace

Outcome choose(const Value& argument) {
  auto elements = expect_tuple_of(argument, 3);
  if (!elements) return forward_error(std::move(elements));
  auto condition = expect_boolean((*elements)[0]);
  if (!condition) return forward_error(std::move(condition));
  return *condition ? (*elements)[1] : (*elements)[2];
}

Outcome smallest(const Value& argument) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  return best_number<std::less<>>(argument, infinity,
                                  std::numeric_limits<std::int64_t>::max());
}

Outcome largest(const Value& argument) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  return best_number<std::greater<>>(argument, -infinity,
                                     std::numeric_limits<std::int64_t>::min());
}

}  // namespace quarn::zephrin::builtins
