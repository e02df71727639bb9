#pragma once
// Helpers for the engine tests: whole texts through tokenizer, tree builder and
// evaluation, with results as one-line texts.

#include "zephrin/eval_context.h"
#include "zephrin/node.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quarn::zephrin::testing {

// A context with variables and functions given by the test.
class MapContext : public EvalContext {
 public:
  using Function = std::function<Result<Value, EngineError>(const Value&)>;

  std::map<std::string, Value, std::less<>> values;
  std::map<std::string, Function, std::less<>> functions;

  const Value* get_value(std::string_view identifier) const override;
  Result<Value, EngineError> call_function(std::string_view identifier,
                                            const Value& argument) const override;
};

// The tree of `text` as Node::outline gives it, or "error: " and the message.
std::string tree_of(std::string_view text);

// The value of `text` in debug form, or "error: " and the message.
std::string eval_of(std::string_view text, const EvalContext& context);
std::string eval_of(std::string_view text);

}  // namespace quarn::zephrin::testing
