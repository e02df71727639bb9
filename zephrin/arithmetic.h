#pragma once
// The arithmetic and comparison operators on evaluated operands. Two Ints compute
// exactly and fail rather than overflow; a Float on either side computes in floats.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/operator.h"
#include "zephrin/value.h"

namespace quarn::zephrin {

// Numbers add, texts join; a text with a number is a KindCombination error.
Result<Value, EngineError> add(const Value& a, const Value& b);
Result<Value, EngineError> subtract(const Value& a, const Value& b);
Result<Value, EngineError> multiply(const Value& a, const Value& b);
// Ints truncate toward zero; a zero divisor, or the smallest Int by -1, fails.
Result<Value, EngineError> divide(const Value& a, const Value& b);
// Ints take the sign of a; fails as divide does. Floats as fmod.
Result<Value, EngineError> remainder(const Value& a, const Value& b);
// Always a Float.
Result<Value, EngineError> power(const Value& a, const Value& b);
Result<Value, EngineError> negate(const Value& a);

// Gt, Lt, Geq or Leq: texts in byte order, Ints exactly, otherwise as floats.
Result<Value, EngineError> compare(OperatorKind comparison, const Value& a, const Value& b);

}  // namespace quarn::zephrin
