/*
 * Gives token kinds their printed text and builds the tokens that carry a payload. Each factory
 * starts from a bare Token of its kind and sets only its own payload field, so the other fields
 * keep their defaults. symbol_text looks up a kind's spelling in a table kept in enum order, and
 * debug_form uses that table for every kind without a payload.
 */
#include "zephrin/token.h"

#include "zephrin/value.h"

#include "base/quoted.h"

#include <array>
#include <fmt/format.h>

namespace quarn::zephrin {
namespace {

// Indexed by TokenKind, up to the last symbol.
constexpr std::array<std::string_view, 28> symbols = {
    "+", "-", "*", "/", "%", "^", "==", "!=", ">", "<", ">=", "<=", "&&", "||",
    "!", "(", ")", ",", ";", "=", "+=", "-=", "*=", "/=", "%=", "^=", "&&=", "||="};

}  // namespace

std::string_view symbol_text(TokenKind kind) {
  // The table holds the 28 kinds from Plus through OrOrAssign in enum order. NameToken (index 28)
  // and every later kind fall past its end and get an empty view.
  const auto index = static_cast<std::size_t>(kind);
  return index < symbols.size() ? symbols[index] : std::string_view();
}

Token Token::with_text(TokenKind kind, std::string text) {
  Token token(kind);
  token.text_ = std::move(text);
  return token;
}

Token Token::float_number(double number) {
  Token token(TokenKind::FloatToken);
  token.float_ = number;
  return token;
}

Token Token::int_number(std::int64_t number) {
  Token token(TokenKind::IntToken);
  token.int_ = number;
  return token;
}

Token Token::boolean(bool truth) {
  Token token(TokenKind::BoolToken);
  token.boolean_ = truth;
  return token;
}

std::string Token::debug_form() const {
  switch (kind_) {
    case TokenKind::NameToken: return "Name(" + quoted(text()) + ")";
    case TokenKind::FloatToken: return "Float(" + float_debug_form(float_number()) + ")";
    case TokenKind::IntToken: return fmt::format("Int({})", int_number());
    case TokenKind::BoolToken: return boolean() ? "Bool(true)" : "Bool(false)";
    case TokenKind::TextToken: return "Text(" + quoted(text()) + ")";
    default: return std::string(symbol_text(kind_));
  }
}

}  // namespace quarn::zephrin
