#pragma once
// The one error type of the expression engine: every failure of tokenizing, tree
// building, evaluation and the built-in functions is one of the kinds below, each
// carrying owned copies of what its message shows.

#include "base/result.h"
#include "zephrin/operator.h"
#include "zephrin/value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace quarn::zephrin {

class EngineError {
 public:
  struct OperatorArgumentCount { std::size_t expected, actual; };
  struct NotString { Value actual; };
  struct NotInt { Value actual; };
  struct NotNumber { Value actual; };
  struct NotNumberOrString { Value actual; };
  struct NotBoolean { Value actual; };
  struct NotTuple { Value actual; };
  struct TupleLengthMismatch { std::size_t expected; Value actual; };
  struct TupleLengthOutOfRange { std::size_t minimum, maximum; Value actual; };
  struct AppendToLeaf {};
  struct UnboundVariable { std::string identifier; };
  struct UnboundFunction { std::string identifier; };
  struct NotOneOfKinds { std::vector<ValueKind> expected; Value actual; };
  struct KindCombination { Operator op; std::vector<ValueKind> actual; };
  struct UnmatchedOpen {};
  struct UnmatchedClose {};
  struct UnmatchedQuote {};
  struct MissingOperator {};
  // `second` is the printed form of the raw token after the lone symbol, if any.
  struct LonePartialToken { std::string first; std::optional<std::string> second; };
  struct AddOverflow { Value a, b; };
  struct SubtractOverflow { Value a, b; };
  struct NegateOverflow { Value a; };
  struct MultiplyOverflow { Value a, b; };
  struct DivideFailure { Value a, b; };
  struct ModuloFailure { Value a, b; };
  struct ContextReadOnly {};
  struct BadEscape { std::string text; };
  struct IndexOutOfRange {};
  struct Custom { std::string text; };

  using Kind = std::variant<OperatorArgumentCount, NotString, NotInt, NotNumber,
                            NotNumberOrString, NotBoolean, NotTuple, TupleLengthMismatch,
                            TupleLengthOutOfRange, AppendToLeaf, UnboundVariable,
                            UnboundFunction, NotOneOfKinds, KindCombination, UnmatchedOpen,
                            UnmatchedClose, UnmatchedQuote, MissingOperator, LonePartialToken,
                            AddOverflow, SubtractOverflow, NegateOverflow, MultiplyOverflow,
                            DivideFailure, ModuloFailure, ContextReadOnly, BadEscape,
                            IndexOutOfRange, Custom>;

  // A Custom error without text; every real error names its kind.
  EngineError() : kind_(Custom{}) {}

  // From any kind: fail_with(EngineError::NotNumber{value}) converts to a Result.
  template <class K>
    requires std::is_constructible_v<Kind, K&&> && (!std::is_same_v<std::decay_t<K>, EngineError>)
  EngineError(K&& kind) : kind_(std::forward<K>(kind)) {}

  const Kind& kind() const { return kind_; }

  // The payload when the error is of kind K, otherwise null.
  template <class K>
  const K* as() const { return std::get_if<K>(&kind_); }
  template <class K>
  bool is() const { return std::holds_alternative<K>(kind_); }

  // The English message text of the error.
  std::string message() const;

 private:
  Kind kind_;
};

// What an engine step gives: a value or the error that stopped it.
using Outcome = Result<Value, EngineError>;
// What an engine step that gives no value ends with.
using EngineStatus = Result<void, EngineError>;

}  // namespace quarn::zephrin
