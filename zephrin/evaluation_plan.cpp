#include "zephrin/evaluation_plan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace quarn::zephrin {
namespace {

// A text telling operators apart exactly: floats by their bits (so 0.0 and -0.0
// differ), everything else by its kind and debug form.
void append_operator_key(std::string& key, const Operator& op) {
  key += std::to_string(static_cast<int>(op.kind()));
  if (op.kind() == OperatorKind::Const) {
    if (const double* number = op.value().as_float()) {
      key += " f" + std::to_string(std::bit_cast<std::uint64_t>(*number));
    } else {
      key += ' ';
      op.value().append_debug_form(key);
    }
  } else if (op.kind() >= OperatorKind::VariableIdentifierWrite) {
    key += " i" + std::to_string(op.identifier().size()) + ':' + op.identifier();
  }
}

}  // namespace

// Walks the tree children first, giving each distinct subtree (same operator, same
// children) the slot of its first occurrence.
class EvaluationPlan::Builder {
 public:
  explicit Builder(EvaluationPlan& plan) : plan_(plan) {}

  // Recursion is bounded: the tree builder caps the depth of every tree.
  std::size_t add(const Node& node) {
    std::vector<std::size_t> children;
    children.reserve(node.children().size());
    for (const Node& child : node.children()) children.push_back(add(child));
    std::string key;
    append_operator_key(key, node.op());
    for (const std::size_t child : children) key += ',' + std::to_string(child);
    const auto [found, added] = slots_.try_emplace(std::move(key), plan_.steps_.size());
    if (!added) return found->second;
    plan_.steps_.push_back(Step{node.op(), plan_.operands_.size(), children.size()});
    for (const std::size_t child : children) plan_.operands_.push_back(Operand{child, false});
    plan_.widest_ = std::max(plan_.widest_, children.size());
    return found->second;
  }

  // Marks the last reading of every slot, which may then move the value out.
  void mark_last_uses() {
    std::vector<bool> read_later(plan_.steps_.size(), false);
    for (auto operand = plan_.operands_.rbegin(); operand != plan_.operands_.rend(); ++operand) {
      operand->last_use = !read_later[operand->slot];
      read_later[operand->slot] = true;
    }
  }

 private:
  EvaluationPlan& plan_;
  std::unordered_map<std::string, std::size_t> slots_;
};

EvaluationPlan::EvaluationPlan(const Node& root) {
  Builder builder(*this);
  root_ = builder.add(root);
  builder.mark_last_uses();
}

Result<Value, ZephrinError> EvaluationPlan::eval(const EvalContext& context) const {
  std::vector<Value> slots(steps_.size());
  std::vector<Value> arguments(widest_);
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const Step& step = steps_[i];
    for (std::size_t k = 0; k < step.count; ++k) {
      const Operand& operand = operands_[step.first + k];
      if (operand.last_use) {
        arguments[k] = std::move(slots[operand.slot]);
      } else {
        arguments[k] = slots[operand.slot];
      }
    }
    Result<Value, ZephrinError> value = step.op.eval(std::span(arguments).first(step.count), context);
    if (!value.ok()) return value;
    slots[i] = std::move(value).value();
  }
  return std::move(slots[root_]);
}

}  // namespace quarn::zephrin
