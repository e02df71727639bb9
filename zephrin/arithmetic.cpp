/*
 * Implements the engine's arithmetic and comparison operators over Values. Most binary operators
 * go through one template. It sends two Ints to an overflow-checked integer step and any other
 * pair of numbers to a floating step, with Ints converted to double. Texts are accepted only by
 * add, which joins them, and by compare, which orders them by bytes. Errors for operands of the
 * wrong kind come from the expect helpers, with a checked before b.
 */
#include "zephrin/arithmetic.h"

#include "zephrin/expect.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace quarn::zephrin {
namespace {

// The one Int whose negation, and whose quotient by -1, do not fit in 64 bits.
constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();

// A Float, or an Int as the nearest float, as expect_number reads it; none for any other
// value. Spares the common case the making of an error that is not needed.
std::optional<double> number_of(const Value& value) {
  if (const double* number = value.as_float()) return *number;
  if (const std::int64_t* number = value.as_int()) return static_cast<double>(*number);
  return std::nullopt;
}

// Reads both operands as numbers, a first; two Ints go to `exact`, which reports
// failure by returning false, and anything else to `inexact` as floats. A failing
// exact operation is reported as the error Failure{a, b}.
template <class Failure, class Exact, class Inexact>
Outcome numeric(const Value& a, const Value& b, Exact exact, Inexact inexact) {
  const std::int64_t* i = a.as_int();
  const std::int64_t* j = b.as_int();
  // Two Ints never reach floats, so 9007199254740993 + 0 stays exact instead of rounding to a
  // double.
  if (i && j) {
    std::int64_t result = 0;
    if (!exact(*i, *j, result)) return fail_with(EngineError(Failure{a, b}));
    return Value::from_int(result);
  }
  // Mixed pairs take the float path: for subtract, 7 and 2.5 become 7.0 and 2.5 and give 4.5.
  if (const auto x = number_of(a), y = number_of(b); x && y) return Value::from_float(inexact(*x, *y));
  // Reached only when a side is not a number; expect_number builds the error for a, or for b when
  // a is a number.
  auto x = expect_number(a);
  if (!x.ok()) return forward_error(std::move(x));
  auto y = expect_number(b);
  if (!y.ok()) return forward_error(std::move(y));
  return Value::from_float(inexact(x.value(), y.value()));
}

// Whether x / y and x % y are defined: not by zero, and not the one quotient that
// does not fit.
bool divisible(std::int64_t x, std::int64_t y) { return y != 0 && !(x == smallest && y == -1); }

// Maps a three-way order (negative, zero or positive) to the comparison; every kind but Gt, Lt and
// Geq is treated as Leq.
bool holds(OperatorKind comparison, int order) {
  switch (comparison) {
    case OperatorKind::Gt: return order > 0;
    case OperatorKind::Lt: return order < 0;
    case OperatorKind::Geq: return order >= 0;
    default: return order <= 0;
  }
}

// Any comparison involving NaN is false here, as it is for the built-in operators.
bool holds(OperatorKind comparison, double x, double y) {
  switch (comparison) {
    case OperatorKind::Gt: return x > y;
    case OperatorKind::Lt: return x < y;
    case OperatorKind::Geq: return x >= y;
    default: return x <= y;
  }
}

Outcome add_numbers(const Value& a, const Value& b) {
  return numeric<EngineError::AddOverflow>(
      a, b, [](std::int64_t x, std::int64_t y, std::int64_t& r) { return !__builtin_add_overflow(x, y, &r); },
      [](double x, double y) { return x + y; });
}

}  // namespace

Outcome add(const Value& a, const Value& b) {
  // Two numbers pass the checks below.
  if (number_of(a) && number_of(b)) return add_numbers(a, b);
  // These reject values that are neither numbers nor texts before any mixing of kinds is
  // considered.
  if (auto checked = expect_number_or_string(a); !checked.ok()) return forward_error(std::move(checked));
  if (auto checked = expect_number_or_string(b); !checked.ok()) return forward_error(std::move(checked));
  const std::string* s = a.as_string();
  const std::string* t = b.as_string();
  if (s && t) {
    std::string joined;
    joined.reserve(s->size() + t->size());
    joined.append(*s).append(*t);
    return Value::from_string(std::move(joined));
  }
  if (s || t) {
    return fail_with(EngineError::KindCombination{OperatorKind::Add, {a.kind(), b.kind()}});
  }
  return add_numbers(a, b);
}

Outcome subtract(const Value& a, const Value& b) {
  return numeric<EngineError::SubtractOverflow>(
      a, b, [](std::int64_t x, std::int64_t y, std::int64_t& r) { return !__builtin_sub_overflow(x, y, &r); },
      [](double x, double y) { return x - y; });
}

Outcome multiply(const Value& a, const Value& b) {
  return numeric<EngineError::MultiplyOverflow>(
      a, b, [](std::int64_t x, std::int64_t y, std::int64_t& r) { return !__builtin_mul_overflow(x, y, &r); },
      [](double x, double y) { return x * y; });
}

Outcome divide(const Value& a, const Value& b) {
  return numeric<EngineError::DivideFailure>(
      a, b,
      [](std::int64_t x, std::int64_t y, std::int64_t& r) {
        // This guards both the zero divisor and smallest / -1, whose true quotient, 2^63, is one
        // past the largest Int.
        if (!divisible(x, y)) return false;
        // Integer division truncates toward zero: -7 / 2 gives -3.
        r = x / y;
        return true;
      },
      [](double x, double y) { return x / y; });
}

Outcome remainder(const Value& a, const Value& b) {
  return numeric<EngineError::ModuloFailure>(
      a, b,
      [](std::int64_t x, std::int64_t y, std::int64_t& r) {
        if (!divisible(x, y)) return false;
        // The sign follows x: -7 % 2 gives -1 and 7 % -2 gives 1.
        r = x % y;
        return true;
      },
      [](double x, double y) { return std::fmod(x, y); });
}

Outcome power(const Value& a, const Value& b) {
  auto x = expect_number(a);
  if (!x.ok()) return forward_error(std::move(x));
  auto y = expect_number(b);
  if (!y.ok()) return forward_error(std::move(y));
  // Even two Ints give a Float: 2 and 3 give 8.0.
  return Value::from_float(std::pow(x.value(), y.value()));
}

Outcome negate(const Value& a) {
  auto x = expect_number(a);
  if (!x.ok()) return forward_error(std::move(x));
  if (const std::int64_t* i = a.as_int()) {
    // Negating smallest would give 2^63, beyond the largest Int.
    if (*i == smallest) return fail_with(EngineError::NegateOverflow{a});
    return Value::from_int(-*i);
  }
  return Value::from_float(-x.value());
}

Outcome compare(OperatorKind comparison, const Value& a, const Value& b) {
  // Two numbers pass the checks below and are no texts.
  const std::int64_t* i = a.as_int();
  const std::int64_t* j = b.as_int();
  // (*i > *j) - (*i < *j) is -1, 0 or 1. Comparing as Ints keeps 2^53 + 1 above 2^53, though the
  // two are equal as doubles.
  if (i && j) return Value::from_boolean(holds(comparison, (*i > *j) - (*i < *j)));
  if (const auto x = number_of(a), y = number_of(b); x && y) return Value::from_boolean(holds(comparison, *x, *y));
  if (auto checked = expect_number_or_string(a); !checked.ok()) return forward_error(std::move(checked));
  if (auto checked = expect_number_or_string(b); !checked.ok()) return forward_error(std::move(checked));
  const std::string* s = a.as_string();
  const std::string* t = b.as_string();
  // string_view::compare orders by bytes, so "Z" comes before "a".
  if (s && t) return Value::from_boolean(holds(comparison, std::string_view(*s).compare(*t)));
  // A text paired with a number reaches here and fails in expect_number on the text side.
  auto x = expect_number(a);
  if (!x.ok()) return forward_error(std::move(x));
  auto y = expect_number(b);
  if (!y.ok()) return forward_error(std::move(y));
  return Value::from_boolean(holds(comparison, x.value(), y.value()));
}

}  // namespace quarn::zephrin
