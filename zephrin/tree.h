#pragma once
// Tokens to an operator tree, by operator precedence.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/node.h"
#include "zephrin/token.h"

#include <cstddef>
#include <span>

namespace quarn::zephrin {

// The deepest tree the builder gives: evaluation recurses once per level, so deeper
// expressions are refused with an error rather than risk the stack.
inline constexpr std::size_t max_tree_depth = 1000;

// The root of the tree of `tokens` (always a RootNode), or the first error met.
// Operators with too few or too many operands build; their evaluation fails.
Result<Node, EngineError> build_operator_tree(std::span<const Token> tokens);

}  // namespace quarn::zephrin
