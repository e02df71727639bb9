#pragma once
// The lexical tokens of the expression engine: operator and punctuation symbols, and
// names, numbers, truth values and text literals with their payloads.

#include <cstdint>
#include <string>
#include <string_view>

namespace quarn::zephrin {

enum class TokenKind {
  Plus,           // +
  Minus,          // -
  Star,           // *
  Slash,          // /
  Percent,        // %
  Caret,          // ^
  Equal,          // ==
  NotEqual,       // !=
  Greater,        // >
  Less,           // <
  GreaterEqual,   // >=
  LessEqual,      // <=
  AndAnd,         // &&
  OrOr,           // ||
  Bang,           // !
  OpenParen,      // (
  CloseParen,     // )
  Comma,          // ,
  Semicolon,      // ;
  Assign,         // =
  PlusAssign,     // +=
  MinusAssign,    // -=
  StarAssign,     // *=
  SlashAssign,    // /=
  PercentAssign,  // %=
  CaretAssign,    // ^=
  AndAndAssign,   // &&=
  OrOrAssign,     // ||=
  NameToken,
  FloatToken,
  IntToken,
  BoolToken,
  TextToken,
};

// The text of a symbol token ("+", "&&=", ...); empty for the kinds with a payload.
std::string_view symbol_text(TokenKind kind);

class Token {
 public:
  // A symbol token; the kinds with a payload are made by the factories below.
  Token(TokenKind kind) : kind_(kind) {}

  static Token name(std::string text) { return with_text(TokenKind::NameToken, std::move(text)); }
  static Token text(std::string text) { return with_text(TokenKind::TextToken, std::move(text)); }
  static Token float_number(double number);
  static Token int_number(std::int64_t number);
  static Token boolean(bool truth);

  TokenKind kind() const { return kind_; }
  // The payloads; each is only meaningful for its own kind.
  const std::string& text() const { return text_; }  // Name and Text
  double float_number() const { return float_; }
  std::int64_t int_number() const { return int_; }
  bool boolean() const { return boolean_; }

  // A name, number, truth value or text: a token that stands for an operand.
  bool is_operand() const { return kind_ >= TokenKind::NameToken; }
  bool is_assignment() const {
    return kind_ >= TokenKind::Assign && kind_ <= TokenKind::OrOrAssign;
  }

  // The symbol itself, or Name("x"), Float(0.5), Int(2), Bool(true), Text("a").
  std::string debug_form() const;

 private:
  static Token with_text(TokenKind kind, std::string text);

  TokenKind kind_;
  std::string text_;
  double float_ = 0;
  std::int64_t int_ = 0;
  bool boolean_ = false;
};

}  // namespace quarn::zephrin
