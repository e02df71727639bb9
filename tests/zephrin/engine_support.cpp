/*
 * Backs MapContext with its two maps and runs a text through compile and then outline or eval. Any
 * failure becomes "error: " plus its message, so tests compare plain strings.
 */
#include "tests/zephrin/engine_support.h"

#include "zephrin/compile.h"

namespace quarn::zephrin::testing {

const Value* MapContext::get_value(std::string_view identifier) const {
  const auto found = values.find(identifier);
  // Null means unbound; the pointer points into the map and stays valid as long as the entry does.
  return found == values.end() ? nullptr : &found->second;
}

Result<Value, EngineError> MapContext::call_function(std::string_view identifier,
                                                      const Value& argument) const {
  const auto found = functions.find(identifier);
  if (found == functions.end()) {
    return fail_with(EngineError::UnboundFunction{std::string(identifier)});
  }
  // The test function's result, value or error, is returned unchanged.
  return found->second(argument);
}

std::string tree_of(std::string_view text) {
  const auto tree = compile(text);
  return tree.ok() ? tree->outline() : "error: " + tree.error().message();
}

std::string eval_of(std::string_view text, const EvalContext& context) {
  const auto tree = compile(text);
  if (!tree.ok()) return "error: " + tree.error().message();
  const auto value = tree->eval(context);
  return value.ok() ? value->debug_form() : "error: " + value.error().message();
}

std::string eval_of(std::string_view text) { return eval_of(text, EmptyContext()); }

}  // namespace quarn::zephrin::testing
