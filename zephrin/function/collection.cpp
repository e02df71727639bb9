/*
 * Implements the collection built-ins on top of the argument checkers from expect.h. Each function
 * checks the shape and kinds of its argument, returns the first checker error unchanged, and then
 * answers from the String or Tuple it unpacked. Both membership functions search through holds,
 * which compares elements with Value::equals.
 */
#include "zephrin/function/collection.h"

#include "zephrin/expect.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace quarn::zephrin::builtins {
namespace {

// Stops at the first element that equals wanted; an empty span gives false.
bool holds(std::span<const Value> elements, const Value& wanted) {
  return std::any_of(elements.begin(), elements.end(),
                     [&](const Value& element) { return element.equals(wanted); });
}

}  // namespace

Outcome length(const Value& argument) {
  if (const std::string* text = argument.as_string()) {
    return Value::from_int(static_cast<std::int64_t>(text->size()));
  }
  if (const Value::Tuple* elements = argument.as_tuple()) {
    return Value::from_int(static_cast<std::int64_t>(elements->size()));
  }
  // Any other kind, Empty included, fails with an error that names both accepted kinds and the
  // given value.
  return fail_with(EngineError::NotOneOfKinds{{ValueKind::String, ValueKind::Tuple}, argument});
}

Outcome contains(const Value& argument) {
  auto pair = expect_tuple_of(argument, 2);
  if (!pair) return forward_error(std::move(pair));
  auto searched = expect_tuple((*pair)[0]);
  if (!searched) return forward_error(std::move(searched));
  const Value& wanted = (*pair)[1];
  // The wanted value is checked before any search, so a failing value fails even against an empty
  // tuple.
  if (auto plain = expect_plain_value(wanted); !plain) return forward_error(std::move(plain));
  return Value::from_boolean(holds(*searched, wanted));
}

Outcome contains_any(const Value& argument) {
  auto tuples = expect_pair(argument, expect_tuple);
  if (!tuples) return forward_error(std::move(tuples));
  const std::span<const Value> searched = tuples->first;
  const std::span<const Value> candidates = tuples->second;
  for (const Value& candidate : candidates) {
    // The loop checks all candidates before searching: ((1, 2), (1, x)) fails if x is not plain,
    // even though 1 would match.
    if (auto plain = expect_plain_value(candidate); !plain) {
      return forward_error(std::move(plain));
    }
  }
  // Each candidate scans the whole searched tuple until it finds a match. No candidates gives
  // false.
  const bool found =
      std::any_of(candidates.begin(), candidates.end(),
                  [&](const Value& candidate) { return holds(searched, candidate); });
  return Value::from_boolean(found);
}

Outcome type_of(const Value& argument) {
  switch (argument.kind()) {
    case ValueKind::String: return Value::from_text("string");
    case ValueKind::Float: return Value::from_text("float");
    case ValueKind::Int: return Value::from_text("int");
    case ValueKind::Boolean: return Value::from_text("boolean");
    case ValueKind::Tuple: return Value::from_text("tuple");
    case ValueKind::Empty: return Value::from_text("empty");
  }
  // Reached only if kind() returns a value outside the listed enumerators; the result then falls
  // back to the empty name.
  return Value::from_text("empty");
}

}  // namespace quarn::zephrin::builtins
