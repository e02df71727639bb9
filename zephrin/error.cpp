/*
 * Turns each kind of engine error into its message text. message visits the error's variant and
 * picks the text_of overload for the kind it holds; each overload formats that kind's fields with
 * fmt. Values in wrong-kind errors appear in debug form, and the operands of failed arithmetic
 * appear in display form.
 */
#include "zephrin/error.h"

#include "base/quoted.h"

#include <fmt/format.h>

namespace quarn::zephrin {
namespace {

using E = EngineError;

std::string debug(const Value& value) { return value.debug_form(); }
std::string display(const Value& value) { return value.display_form(); }

std::string text_of(const E::OperatorArgumentCount& e) {
  return fmt::format("An operator expected {} arguments, but got {}.", e.expected, e.actual);
}
std::string text_of(const E::NotString& e) {
  return fmt::format("Expected a Value::String, but got {}.", debug(e.actual));
}
std::string text_of(const E::NotInt& e) {
  return fmt::format("Expected a Value::Int, but got {}.", debug(e.actual));
}
std::string text_of(const E::NotNumber& e) {
  return fmt::format("Expected a Value::Float or Value::Int, but got {}.", debug(e.actual));
}
std::string text_of(const E::NotNumberOrString& e) {
  return fmt::format("Expected a Value::Number or a Value::String, but got {}.", debug(e.actual));
}
std::string text_of(const E::NotBoolean& e) {
  return fmt::format("Expected a Value::Boolean, but got {}.", debug(e.actual));
}
std::string text_of(const E::NotTuple& e) {
  return fmt::format("Expected a Value::Tuple, but got {}.", debug(e.actual));
}
std::string text_of(const E::TupleLengthMismatch& e) {
  return fmt::format("Expected a Value::Tuple of length {}, but got {}.", e.expected,
                     debug(e.actual));
}
std::string text_of(const E::TupleLengthOutOfRange& e) {
  return fmt::format("Expected a Value::Tuple of length {} to {}, but got {}.", e.minimum,
                     e.maximum, debug(e.actual));
}
std::string text_of(const E::AppendToLeaf&) { return "Tried to append a node to a leaf node."; }
std::string text_of(const E::UnboundVariable& e) {
  return fmt::format("Variable identifier is not bound to anything by context: {}.",
                     quoted(e.identifier));
}
std::string text_of(const E::UnboundFunction& e) {
  return fmt::format("Function identifier is not bound to anything by context: {}.",
                     quoted(e.identifier));
}
std::string text_of(const E::NotOneOfKinds& e) {
  return fmt::format("Expected one of {}, but got {}.", kinds_text(e.expected), debug(e.actual));
}
// Shows the operator's debug form and the kinds of both operands, as add reports when a text meets
// a number.
std::string text_of(const E::KindCombination& e) {
  return fmt::format("The operator {} was called with a wrong combination of types: {}",
                     e.op.debug_form(), kinds_text(e.actual));
}
std::string text_of(const E::UnmatchedOpen&) {
  return "Found an unmatched opening parenthesis '('.";
}
std::string text_of(const E::UnmatchedClose&) {
  return "Found an unmatched closing parenthesis ')'.";
}
std::string text_of(const E::UnmatchedQuote&) { return "Found an unmatched double quote '\"'"; }
std::string text_of(const E::MissingOperator&) {
  return "Found an opening parenthesis that is preceded by something that does not take any "
         "arguments on the right, or found a closing parenthesis that is succeeded by "
         "something that does not take any arguments on the left.";
}
// Has two messages: with a second partial token, it names the pair that must not stand together;
// without one, it names the lone token that needed a follower.
std::string text_of(const E::LonePartialToken& e) {
  if (e.second) {
    return fmt::format("Found a partial token '{}' that should not be followed by '{}'.", e.first,
                       *e.second);
  }
  return fmt::format("Found a partial token '{}' that should be followed by another partial token.",
                     e.first);
}
// Raised by the integer path of add with both original operands, so adding 1 to the largest Int
// reports both numbers.
std::string text_of(const E::AddOverflow& e) {
  return fmt::format("Error adding {} + {}", display(e.a), display(e.b));
}
std::string text_of(const E::SubtractOverflow& e) {
  return fmt::format("Error subtracting {} - {}", display(e.a), display(e.b));
}
std::string text_of(const E::NegateOverflow& e) {
  return fmt::format("Error negating -{}", display(e.a));
}
std::string text_of(const E::MultiplyOverflow& e) {
  return fmt::format("Error multiplying {} * {}", display(e.a), display(e.b));
}
// Covers both a zero divisor and the smallest Int divided by -1; the message reads the same for
// either.
std::string text_of(const E::DivideFailure& e) {
  return fmt::format("Error dividing {} / {}", display(e.a), display(e.b));
}
// Has the same two causes as DivideFailure, raised by remainder.
std::string text_of(const E::ModuloFailure& e) {
  return fmt::format("Error modulating {} % {}", display(e.a), display(e.b));
}
std::string text_of(const E::ContextReadOnly&) { return "Cannot manipulate context"; }
// The offending sequence is appended unquoted after the colon.
std::string text_of(const E::BadEscape& e) { return "Illegal escape sequence: " + e.text; }
std::string text_of(const E::IndexOutOfRange&) {
  return "Tried to access a tuple or string at an invalid index";
}
std::string text_of(const E::Custom& e) { return "Error: " + e.text; }

}  // namespace

// std::visit needs a text_of overload for every alternative of kind_, so a new error kind without
// one fails to compile.
std::string EngineError::message() const {
  return std::visit([](const auto& kind) { return text_of(kind); }, kind_);
}

}  // namespace quarn::zephrin
