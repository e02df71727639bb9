#include "zephrin/tree.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

namespace quarn::zephrin {
namespace {

bool is(const Node& node, OperatorKind kind) { return node.op().kind() == kind; }

bool is_operand(const Token* token) { return token && token->is_operand(); }

// Whether the token before a minus sign ends an operand, making the minus a subtraction.
bool ends_operand(const Token* token) {
  return is_operand(token) || (token && token->kind() == TokenKind::CloseParen);
}

Operator name_operator(const Token& name, const Token* after) {
  if (after && after->is_assignment()) return Operator::variable_write(name.text());
  if (is_operand(after) || (after && after->kind() == TokenKind::OpenParen)) {
    return Operator::function(name.text());
  }
  return Operator::variable_read(name.text());
}

OperatorKind symbol_operator(TokenKind kind) {
  switch (kind) {
    case TokenKind::Plus: return OperatorKind::Add;
    case TokenKind::Star: return OperatorKind::Mul;
    case TokenKind::Slash: return OperatorKind::Div;
    case TokenKind::Percent: return OperatorKind::Mod;
    case TokenKind::Caret: return OperatorKind::Exp;
    case TokenKind::Equal: return OperatorKind::Eq;
    case TokenKind::NotEqual: return OperatorKind::Neq;
    case TokenKind::Greater: return OperatorKind::Gt;
    case TokenKind::Less: return OperatorKind::Lt;
    case TokenKind::GreaterEqual: return OperatorKind::Geq;
    case TokenKind::LessEqual: return OperatorKind::Leq;
    case TokenKind::AndAnd: return OperatorKind::And;
    case TokenKind::OrOr: return OperatorKind::Or;
    case TokenKind::Bang: return OperatorKind::Not;
    case TokenKind::Assign: return OperatorKind::Assign;
    case TokenKind::PlusAssign: return OperatorKind::AddAssign;
    case TokenKind::MinusAssign: return OperatorKind::SubAssign;
    case TokenKind::StarAssign: return OperatorKind::MulAssign;
    case TokenKind::SlashAssign: return OperatorKind::DivAssign;
    case TokenKind::PercentAssign: return OperatorKind::ModAssign;
    case TokenKind::CaretAssign: return OperatorKind::ExpAssign;
    case TokenKind::AndAndAssign: return OperatorKind::AndAssign;
    case TokenKind::OrOrAssign: return OperatorKind::OrAssign;
    case TokenKind::Comma: return OperatorKind::Tuple;
    default: return OperatorKind::Chain;
  }
}

// The operator of tokens[i], which is no parenthesis; the tokens around it decide
// between subtraction and negation, and what a name is.
Operator operator_at(std::span<const Token> tokens, std::size_t i) {
  const Token& token = tokens[i];
  const Token* before = i > 0 ? &tokens[i - 1] : nullptr;
  const Token* after = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
  switch (token.kind()) {
    case TokenKind::Minus: return ends_operand(before) ? OperatorKind::Sub : OperatorKind::Neg;
    case TokenKind::NameToken: return name_operator(token, after);
    case TokenKind::FloatToken: return Operator::constant(Value::from_float(token.float_number()));
    case TokenKind::IntToken: return Operator::constant(Value::from_int(token.int_number()));
    case TokenKind::BoolToken: return Operator::constant(Value::from_boolean(token.boolean()));
    case TokenKind::TextToken: return Operator::constant(Value::from_text(token.text()));
    default: return symbol_operator(token.kind());
  }
}

EngineError too_deep() {
  return EngineError::Custom{
      fmt::format("expression nested deeper than {} levels", max_tree_depth)};
}

}  // namespace

// Builds a tree with a stack of open roots: RootNodes for the parentheses and the
// bottom, and the Tuple and Chain sequences being filled.
class TreeBuilder {
 public:
  static Result<Node, EngineError> build(std::span<const Token> tokens) {
    TreeBuilder builder;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (EngineStatus outcome = builder.read(tokens, i); !outcome.ok()) {
        return forward_error(std::move(outcome));
      }
    }
    return builder.finish();
  }

 private:
  TreeBuilder() { stack_.emplace_back(OperatorKind::RootNode); }

  EngineStatus read(std::span<const Token> tokens, std::size_t i) {
    switch (tokens[i].kind()) {
      case TokenKind::OpenParen:
        stack_.emplace_back(OperatorKind::RootNode);
        return {};
      case TokenKind::CloseParen: {
        if (stack_.size() < 2) return fail_with(EngineError::UnmatchedClose{});
        if (EngineStatus outcome = close_sequences(); !outcome.ok()) return outcome;
        return place(pop());
      }
      default: return place(Node(operator_at(tokens, i)));
    }
  }

  Result<Node, EngineError> finish() {
    if (EngineStatus outcome = close_sequences(); !outcome.ok()) {
      return forward_error(std::move(outcome));
    }
    if (stack_.size() > 1) return fail_with(EngineError::UnmatchedOpen{});
    if (stack_.empty()) return fail_with(EngineError::UnmatchedClose{});
    return pop();
  }

  Node pop() {
    Node top = std::move(stack_.back());
    stack_.pop_back();
    return top;
  }

  // Puts a new node into the root on top of the stack.
  EngineStatus place(Node&& node) {
    if (stack_.empty()) return fail_with(EngineError::UnmatchedClose{});
    EngineStatus outcome = node.op().is_sequence() ? place_sequence(pop(), std::move(node))
                                              : place_operand(stack_.back(), std::move(node));
    if (!outcome.ok()) return outcome;
    if (stack_.back().height_ > max_tree_depth) return fail_with(too_deep());
    return {};
  }

  // Into the root itself, or into the element being filled when the root is a sequence.
  static EngineStatus place_operand(Node& root, Node&& node) {
    if (!root.op().is_sequence()) return insert_by_precedence(root, std::move(node));
    Node& element = root.children_.back();
    EngineStatus outcome = insert_by_precedence(element, std::move(node));
    root.height_ = std::max(root.height_, element.height_ + 1);
    return outcome;
  }

  // A comma or semicolon: continues the sequence on top, or starts one.
  EngineStatus place_sequence(Node&& root, Node&& node) {
    const OperatorKind kind = node.op().kind();
    if (root.op().kind() == kind) {
      open_element(root);
      stack_.push_back(std::move(root));
    } else if (is(root, OperatorKind::RootNode)) {
      adopt(node, std::move(root));
      open_element(node);
      stack_.emplace_back(OperatorKind::RootNode);
      stack_.push_back(std::move(node));
    } else if (kind == OperatorKind::Tuple) {
      // A comma inside a semicolon sequence: the chain's last element starts the tuple.
      adopt(node, take_last(root));
      open_element(node);
      stack_.push_back(std::move(root));
      stack_.push_back(std::move(node));
    } else {
      // A semicolon after a comma sequence: the tuple is finished and becomes an element
      // of the chain below it, or the first element of a new chain.
      if (stack_.empty()) return fail_with(EngineError::UnmatchedClose{});
      Node below = pop();
      adopt(below, std::move(root));
      return place_sequence(std::move(below), std::move(node));
    }
    return {};
  }

  static Node take_last(Node& parent) {
    Node last = std::move(parent.children_.back());
    parent.children_.pop_back();
    return last;
  }

  // An empty RootNode as the place of a sequence's next element.
  static void open_element(Node& sequence) {
    sequence.children_.emplace_back(OperatorKind::RootNode);
    sequence.height_ = std::max<std::size_t>(sequence.height_, 2);
  }

  static void adopt(Node& parent, Node&& child) {
    parent.height_ = std::max(parent.height_, child.height_ + 1);
    parent.children_.push_back(std::move(child));
  }

  // Closes the sequences on top of the stack down to the nearest RootNode, which
  // receives them.
  EngineStatus close_sequences() {
    if (stack_.empty()) return fail_with(EngineError::UnmatchedClose{});
    Node top = pop();
    while (!is(top, OperatorKind::RootNode)) {
      if (stack_.empty()) return fail_with(EngineError::UnmatchedClose{});
      Node below = pop();
      if (!top.op().is_sequence()) {
        // Only roots and sequences are ever stacked; keep anything else as it was.
        if (top.children_.size() > top.op().max_children()) {
          return fail_with(EngineError::MissingOperator{});
        }
        stack_.push_back(std::move(below));
        break;
      }
      adopt(below, std::move(top));
      if (below.height_ > max_tree_depth) return fail_with(too_deep());
      top = std::move(below);
    }
    if (is(top, OperatorKind::RootNode) && top.children_.size() > 1) {
      return fail_with(EngineError::MissingOperator{});
    }
    stack_.push_back(std::move(top));
    return {};
  }

  // Puts node under target where precedence and the free places decide: down the
  // right edge while the last child binds looser or node is a prefix operator, then
  // into a free place or in place of the last child, which becomes node's operand.
  static EngineStatus insert_by_precedence(Node& target, Node&& node) {
    Node* current = &target;
    std::size_t levels = 0;
    while (true) {
      if (current->op().is_leaf()) return fail_with(EngineError::AppendToLeaf{});
      if (current->op().is_sequence() || current->children_.size() < current->op().max_children()) {
        adopt(*current, std::move(node));
        break;
      }
      Node& last = current->children_.back();
      if (!descends_into(last.op(), node.op())) {
        if (EngineStatus outcome = replace_last(*current, std::move(node)); !outcome.ok()) return outcome;
        break;
      }
      current = &last;
      ++levels;
    }
    raise_heights(target, levels, current->height_);
    return {};
  }

  // After the node `levels` below target along the right edge grew to `height`.
  static void raise_heights(Node& target, std::size_t levels, std::size_t height) {
    Node* node = &target;
    for (; levels > 0; --levels) {
      node->height_ = std::max(node->height_, height + levels);
      node = &node->children_.back();
    }
  }

  static bool descends_into(const Operator& last, const Operator& node) {
    return last.precedence() < node.precedence() || node.is_prefix() ||
           (last.precedence() == node.precedence() && last.binds_right() && node.binds_right());
  }

  // node takes the place of target's last child, which becomes node's first child. A
  // parenthesis group next to another operand has no operator between them.
  static EngineStatus replace_last(Node& target, Node&& node) {
    if (node.op().is_leaf()) return fail_with(EngineError::AppendToLeaf{});
    Node last = take_last(target);
    const bool target_is_root = is(target, OperatorKind::RootNode);
    const bool node_is_root = is(node, OperatorKind::RootNode);
    if (target_is_root && (node_is_root || !target.children_.empty())) {
      return fail_with(EngineError::MissingOperator{});
    }
    if (node_is_root && (!node.children_.empty() || is(last, OperatorKind::RootNode))) {
      return fail_with(EngineError::MissingOperator{});
    }
    adopt(node, std::move(last));
    adopt(target, std::move(node));
    return {};
  }

  std::vector<Node> stack_;
};

Result<Node, EngineError> build_operator_tree(std::span<const Token> tokens) {
  return TreeBuilder::build(tokens);
}

}  // namespace quarn::zephrin
