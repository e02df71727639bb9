#pragma once
// A tree laid out for evaluating often: its operators in the order a recursive
// evaluation finishes them, each distinct subtree once, writing numbered slots. A
// formula made of the same pieces over and over computes each piece once per
// evaluation, and the pieces that read no varying variable are computed once, when
// the plan is made.
//
// Only for contexts whose functions give the same result for the same argument and
// whose variables do not change during one evaluation: a repeated subtree is then
// bound to give the same value, and taking the value of its first evaluation gives the
// same result, or the same first failure, as evaluating the tree node by node.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/node.h"
#include "zephrin/operator.h"
#include "zephrin/value.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace quarn::zephrin {

class EvalContext;

class EvaluationPlan {
 public:
  // Whether the variable of this identifier may have another value at the next
  // evaluation.
  using Varies = std::function<bool(std::string_view identifier)>;

  // Lays out `root`, which the plan does not refer to afterwards, with every variable
  // varying.
  explicit EvaluationPlan(const Node& root);

  // As above; a subtree that reads no variable for which `varies` holds is evaluated
  // now in `fixed`, which must answer for the other variables and for every function as
  // the contexts of later evaluations do. A subtree that fails stays to fail in its turn.
  EvaluationPlan(const Node& root, const EvalContext& fixed, const Varies& varies);

  // The value Node::eval gives for the tree, or its first failure. Any number of
  // threads may evaluate one plan at once.
  Result<Value, EngineError> eval(const EvalContext& context) const;

  // The operators evaluated per evaluation (constants and groups of one cost nothing).
  std::size_t step_count() const { return steps_.size(); }

 private:
  class Builder;

  // Without a fixed context, every variable varies and nothing is computed now.
  void lay_out(const Node& root, const EvalContext* fixed, const Varies* varies);

  // A step's argument: a value computed when the plan was made, or the slot of an
  // earlier step, moved from at its last use.
  struct Operand {
    enum class Source { Constant, Slot, LastSlotUse };
    std::size_t index;
    Source source;
  };

  // The operator of slot `i` applied to operands_[first, first + count).
  struct Step {
    Operator op;
    std::size_t first;
    std::size_t count;
  };

  void load(const Operand& operand, std::vector<Value>& slots, Value& into) const;

  std::vector<Step> steps_;
  std::vector<Operand> operands_;
  std::vector<Value> constants_;
  // The most operands of one step.
  std::size_t widest_ = 0;
  Operand root_{0, Operand::Source::Constant};
};

}  // namespace quarn::zephrin
