#pragma once
// A node of an operator tree: an operator with its operands as children. A finished
// tree is immutable; any number of threads may evaluate it at once.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/operator.h"
#include "zephrin/value.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace quarn::zephrin {

class EvalContext;

class Node {
 public:
  explicit Node(Operator op) : op_(std::move(op)) {}
  Node(Node&&) noexcept = default;
  Node& operator=(Node&&) noexcept = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const Operator& op() const { return op_; }
  std::span<const Node> children() const { return children_; }

  // Evaluates the children left to right, then the operator on their values. The
  // first failure ends the evaluation.
  Result<Value, EngineError> eval(const EvalContext& context) const;

  // The tree in one line, for tests and debugging: Add(Int(1), Mul(x, Int(3))), with a
  // Const as its value, a variable read as its name, Write(x) for a variable written and
  // Call(f, ...) for a function.
  std::string outline() const;

 private:
  friend class TreeBuilder;

  Operator op_;
  std::vector<Node> children_;
  // The levels of the subtree, this node included (at least that many: it may count a
  // child since moved elsewhere). The builder keeps it within max_tree_depth.
  std::size_t height_ = 1;
};

}  // namespace quarn::zephrin
