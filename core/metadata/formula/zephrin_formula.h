#pragma once
// A face formula compiled by the expression engine: its operator tree with the face
// options as engine values, and the tree laid out for evaluation: the face's variables
// hold still during an evaluation and its functions have no state, so each distinct
// piece of a formula is computed once, and the pieces that do not read the time are
// computed when the formula is made. Nothing in it changes after it is made.

#include "core/metadata/formula/formula.h"
#include "core/metadata/formula/option_values.h"
#include "zephrin/evaluation_plan.h"
#include "zephrin/node.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quarn {

class ZephrinFormula final : public Formula {
 public:
  ZephrinFormula(zephrin::Node root, std::vector<OptionValue> options);

  // A text beginning with "#" must be a colour ("gives the text {}, not a color"),
  // other texts are Text; a tuple or the empty value fails with "gives no value".
  Result<FormulaValue> evaluate(std::optional<ClockTime> time) const override;

  bool uses_variable(std::string_view name) const override;

 private:
  zephrin::Node root_;
  std::vector<OptionValue> options_;
  zephrin::EvaluationPlan plan_;
};

}  // namespace quarn
