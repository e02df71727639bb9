/*
 * Compiles engine text by tokenizing it and then building an operator tree from the tokens,
 * stopping at the first stage that fails.
 */
#include "zephrin/compile.h"

#include "zephrin/tokenizer.h"
#include "zephrin/tree.h"

namespace quarn::zephrin {

Result<Node, EngineError> compile(std::string_view text) {
  auto tokens = tokenize(text);
  if (!tokens.ok()) return forward_error(std::move(tokens));
  return build_operator_tree(tokens.value());
}

}  // namespace quarn::zephrin
