#pragma once
// The built-in functions that every formula may call, looked up by their exact name.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/value.h"

#include <optional>
#include <string_view>

namespace quarn::zephrin {

// One built-in function. It keeps no state: copies behave the same, and any thread
// may call it at any time.
class BuiltinFunction {
 public:
  // Takes the call's single argument (a Tuple for several, Empty for none).
  using Body = Result<Value, EngineError> (*)(const Value& argument);

  explicit constexpr BuiltinFunction(Body body) : body_(body) {}

  // The result of the function for `argument`, which is left unchanged.
  Result<Value, EngineError> call(const Value& argument) const { return body_(argument); }

 private:
  Body body_;
};

// The built-in function of exactly this name (case counts, nothing is trimmed, and
// "math::" or "str::" belong to the name), or none.
std::optional<BuiltinFunction> builtin_function(std::string_view name);

}  // namespace quarn::zephrin
