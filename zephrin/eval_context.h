#pragma once
// What an evaluation asks for the names in an expression: the values of variables and
// the functions it knows. Evaluation only reads through it and never writes.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/value.h"

#include <string_view>

namespace quarn::zephrin {

class EvalContext {
 public:
  virtual ~EvalContext() = default;

  // The value bound to `identifier`, or null when there is none.
  virtual const Value* get_value(std::string_view identifier) const = 0;

  // The result of the function `identifier` for `argument`. A context that does not
  // have the function answers UnboundFunction, which lets the built-ins answer.
  virtual Result<Value, EngineError> call_function(std::string_view identifier,
                                                    const Value& argument) const = 0;
};

// A context without variables or functions.
class EmptyContext final : public EvalContext {
 public:
  const Value* get_value(std::string_view) const override { return nullptr; }
  Result<Value, EngineError> call_function(std::string_view identifier,
                                            const Value&) const override {
    return fail_with(EngineError::UnboundFunction{std::string(identifier)});
  }
};

}  // namespace quarn::zephrin
