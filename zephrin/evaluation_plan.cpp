#include "zephrin/evaluation_plan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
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

// Walks the tree children first, computing now what the fixed context allows and giving
// each distinct subtree (same operator, same operands) the slot of its first occurrence.
class EvaluationPlan::Builder {
 public:
  Builder(EvaluationPlan& plan, const EvalContext* fixed, const Varies* varies)
      : plan_(plan), fixed_(fixed), varies_(varies) {}

  // A subtree: its value when it was computed now, else the slot of its step.
  struct Piece {
    std::optional<Value> value;
    std::size_t slot = 0;
  };

  // Recursion is bounded: the tree builder caps the depth of every tree.
  Piece add(const Node& node) {
    // A group of one operand is that operand's value.
    if (node.op().kind() == OperatorKind::RootNode && node.children().size() == 1) return add(node.children()[0]);
    if (node.op().kind() == OperatorKind::Const && node.children().empty()) return Piece{node.op().value()};
    std::vector<Piece> children;
    children.reserve(node.children().size());
    bool computable = fixed_ != nullptr && !reads_varying(node.op());
    for (const Node& child : node.children()) {
      children.push_back(add(child));
      computable = computable && children.back().value;
    }
    if (computable) {
      if (auto value = compute_now(node.op(), children); value.ok()) return Piece{std::move(value).value()};
    }
    std::vector<Operand> operands;
    operands.reserve(children.size());
    for (Piece& child : children) operands.push_back(operand_of(child));
    return Piece{std::nullopt, emit(node.op(), operands)};
  }

  // A piece as an operand, a computed value becoming a constant.
  Operand operand_of(Piece& piece) {
    if (!piece.value) return Operand{piece.slot, Operand::Source::Slot};
    std::string key;
    append_operator_key(key, Operator::constant(*piece.value));
    const auto [found, added] = constants_.try_emplace(std::move(key), plan_.constants_.size());
    if (added) plan_.constants_.push_back(std::move(*piece.value));
    return Operand{found->second, Operand::Source::Constant};
  }

  // Marks the last reading of every slot, which may then move the value out.
  void mark_last_uses() {
    std::vector<bool> read_later(plan_.steps_.size(), false);
    for (auto operand = plan_.operands_.rbegin(); operand != plan_.operands_.rend(); ++operand) {
      if (operand->source == Operand::Source::Constant) continue;
      if (!read_later[operand->index]) operand->source = Operand::Source::LastSlotUse;
      read_later[operand->index] = true;
    }
  }

 private:
  bool reads_varying(const Operator& op) const {
    return op.kind() == OperatorKind::VariableIdentifierRead && (*varies_)(op.identifier());
  }

  Result<Value, EngineError> compute_now(const Operator& op, const std::vector<Piece>& children) const {
    std::vector<Value> arguments;
    arguments.reserve(children.size());
    for (const Piece& child : children) arguments.push_back(*child.value);
    return op.eval(arguments, *fixed_);
  }

  // The slot of the step of `op` on `operands`, added unless an equal step exists.
  std::size_t emit(const Operator& op, const std::vector<Operand>& operands) {
    std::string key;
    append_operator_key(key, op);
    for (const Operand& operand : operands) {
      key += operand.source == Operand::Source::Constant ? ",c" : ",";
      key += std::to_string(operand.index);
    }
    const auto [found, added] = slots_.try_emplace(std::move(key), plan_.steps_.size());
    if (!added) return found->second;
    plan_.steps_.push_back(Step{op, plan_.operands_.size(), operands.size()});
    plan_.operands_.insert(plan_.operands_.end(), operands.begin(), operands.end());
    plan_.widest_ = std::max(plan_.widest_, operands.size());
    return found->second;
  }

  EvaluationPlan& plan_;
  const EvalContext* fixed_;
  const Varies* varies_;
  std::unordered_map<std::string, std::size_t> slots_;
  std::unordered_map<std::string, std::size_t> constants_;
};

EvaluationPlan::EvaluationPlan(const Node& root) { lay_out(root, nullptr, nullptr); }

EvaluationPlan::EvaluationPlan(const Node& root, const EvalContext& fixed, const Varies& varies) {
  lay_out(root, &fixed, &varies);
}

void EvaluationPlan::lay_out(const Node& root, const EvalContext* fixed, const Varies* varies) {
  Builder builder(*this, fixed, varies);
  Builder::Piece piece = builder.add(root);
  root_ = builder.operand_of(piece);
  builder.mark_last_uses();
}

void EvaluationPlan::load(const Operand& operand, std::vector<Value>& slots, Value& into) const {
  switch (operand.source) {
    case Operand::Source::Constant: into = constants_[operand.index]; break;
    case Operand::Source::Slot: into = slots[operand.index]; break;
    case Operand::Source::LastSlotUse: into = std::move(slots[operand.index]); break;
  }
}

Result<Value, EngineError> EvaluationPlan::eval(const EvalContext& context) const {
  std::vector<Value> slots(steps_.size());
  std::vector<Value> arguments(widest_);
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const Step& step = steps_[i];
    for (std::size_t k = 0; k < step.count; ++k) load(operands_[step.first + k], slots, arguments[k]);
    Result<Value, EngineError> value = step.op.eval(std::span(arguments).first(step.count), context);
    if (!value.ok()) return value;
    slots[i] = std::move(value).value();
  }
  Value result;
  load(root_, slots, result);
  return result;
}

}  // namespace quarn::zephrin
