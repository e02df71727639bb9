// zephrin-eval EXPRESSION: evaluates the expression with no variables and no functions
// but the built-ins. Prints the result in debug form and exits 0, or prints the
// error's message and exits 1.

#include "zephrin/compile.h"
#include "zephrin/eval_context.h"

#include <cstdio>
#include <string>

namespace {

using quarn::Result;
using quarn::zephrin::Value;
using quarn::zephrin::EngineError;

Result<Value, EngineError> evaluate(const char* text) {
  auto tree = quarn::zephrin::compile(text);
  if (!tree.ok()) return quarn::forward_error(std::move(tree));
  return tree->eval(quarn::zephrin::EmptyContext());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: zephrin-eval EXPRESSION\n", stderr);
    return 2;
  }
  const auto result = evaluate(argv[1]);
  const std::string line = result.ok() ? result->debug_form() : result.error().message();
  std::printf("%s\n", line.c_str());
  return result.ok() ? 0 : 1;
}
