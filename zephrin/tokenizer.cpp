/*
 * Turns engine text into tokens in two passes. read_raw_tokens splits the characters, then
 * TokenJoiner walks the raw list once with a cursor: it drops whitespace, passes finished tokens
 * through, merges operator characters into symbols and decides whether each run is a number, a
 * truth value or a name. Every step emits one token and moves the cursor past the raw tokens it
 * used. The first error stops the walk.
 */
#include "zephrin/tokenizer.h"

#include "zephrin/number_text.h"
#include "zephrin/raw_token.h"

#include <span>

namespace quarn::zephrin {
namespace {

using Kind = RawToken::Kind;

// The raw token may be null past the end. text[0] is read only once the kind is Symbol, whose text
// is one character.
bool is_symbol(const RawToken* raw, char c) {
  return raw && raw->kind == Kind::Symbol && raw->text[0] == c;
}

// The second pass: joins operator characters and decides what each run is.
class TokenJoiner {
 public:
  // Every emit consumes at least one raw token, so the raw count bounds the number of tokens.
  explicit TokenJoiner(std::span<const RawToken> raw) : raw_(raw) { tokens_.reserve(raw.size()); }

  Result<std::vector<Token>, EngineError> join() {
    while (pos_ < raw_.size()) {
      const RawToken& current = raw_[pos_];
      switch (current.kind) {
        case Kind::Space: ++pos_; break;
        case Kind::Done: emit(current.token(), 1); break;
        case Kind::Run: join_run(current.text); break;
        case Kind::Symbol:
          if (auto status = join_symbol(current.text[0]); !status.ok()) {
            return forward_error(std::move(status));
          }
          break;
      }
    }
    return std::move(tokens_);
  }

 private:
  // Gives null past the end, so callers can look ahead without bounds checks of their own.
  const RawToken* ahead(std::size_t offset) const {
    return pos_ + offset < raw_.size() ? &raw_[pos_ + offset] : nullptr;
  }

  void emit(Token token, std::size_t consumed) {
    tokens_.push_back(std::move(token));
    pos_ += consumed;
  }

  // A symbol alone, or the symbol with = after it as one token.
  void emit_with_equals(TokenKind alone, TokenKind with_equals) {
    if (is_symbol(ahead(1), '=')) {
      emit(with_equals, 2);
    } else {
      emit(alone, 1);
    }
  }

  Result<void, EngineError> join_symbol(char symbol) {
    switch (symbol) {
      case '+': emit_with_equals(TokenKind::Plus, TokenKind::PlusAssign); break;
      case '-': emit_with_equals(TokenKind::Minus, TokenKind::MinusAssign); break;
      case '*': emit_with_equals(TokenKind::Star, TokenKind::StarAssign); break;
      case '/': emit_with_equals(TokenKind::Slash, TokenKind::SlashAssign); break;
      case '%': emit_with_equals(TokenKind::Percent, TokenKind::PercentAssign); break;
      case '^': emit_with_equals(TokenKind::Caret, TokenKind::CaretAssign); break;
      // For = and ! a following = makes a comparison, not an assignment: "==" is Equal and "!=" is
      // NotEqual.
      case '=': emit_with_equals(TokenKind::Assign, TokenKind::Equal); break;
      case '!': emit_with_equals(TokenKind::Bang, TokenKind::NotEqual); break;
      case '>': emit_with_equals(TokenKind::Greater, TokenKind::GreaterEqual); break;
      case '<': emit_with_equals(TokenKind::Less, TokenKind::LessEqual); break;
      case '&': return join_pair('&', TokenKind::AndAnd, TokenKind::AndAndAssign);
      // Every character that reaches the default is joined as '|'.
      default: return join_pair('|', TokenKind::OrOr, TokenKind::OrOrAssign);
    }
    return {};
  }

  // && and ||, with an optional = after them.
  Result<void, EngineError> join_pair(char symbol, TokenKind pair, TokenKind with_equals) {
    // A lone & or | is an error. The message shows the symbol and the printed form of the raw
    // token after it, or nothing at the end of input.
    const RawToken* second = ahead(1);
    if (!is_symbol(second, symbol)) {
      std::optional<std::string> shown;
      if (second) shown = second->printed_form();
      return fail_with(EngineError::LonePartialToken{std::string(1, symbol), std::move(shown)});
    }
    // "&&=" uses three raw tokens (&, &, =) and "&&" uses two.
    if (is_symbol(ahead(2), '=')) {
      emit(with_equals, 3);
    } else {
      emit(pair, 2);
    }
    return {};
  }

  void join_run(const std::string& run) {
    // The order of the checks matters. Whole numbers come before floats, so "2" becomes Int(2).
    // The split-exponent check comes after the truth words and before the name fallback, so only a
    // run that is neither a number nor a truth word can absorb the next two raw tokens.
    if (const auto number = read_whole_number(run)) return emit(Token::int_number(*number), 1);
    if (const auto number = read_float(run)) return emit(Token::float_number(*number), 1);
    if (run == "true") return emit(Token::boolean(true), 1);
    if (run == "false") return emit(Token::boolean(false), 1);
    if (const auto number = read_signed_exponent(run)) return emit(Token::float_number(*number), 3);
    emit(Token::name(run), 1);
  }

  // A float whose exponent sign split the run: 1e, -, 5.
  std::optional<double> read_signed_exponent(const std::string& run) const {
    const RawToken* second = ahead(1);
    const RawToken* third = ahead(2);
    // Example: "1e-5" arrives as Run "1e", Symbol "-", Run "5". These are glued into "1e-5" and,
    // if read_float accepts the result, all three are consumed. The third token is appended in its
    // printed form.
    if (!third || !(is_symbol(second, '-') || is_symbol(second, '+'))) return std::nullopt;
    return read_float(run + second->text + third->printed_form());
  }

  std::span<const RawToken> raw_;
  std::size_t pos_ = 0;
  std::vector<Token> tokens_;
};

}  // namespace

Result<std::vector<Token>, EngineError> tokenize(std::string_view text) {
  auto raw = read_raw_tokens(text);
  // Errors from the raw pass are forwarded unchanged, so the joiner only runs on a complete raw
  // list.
  if (!raw.ok()) return forward_error(std::move(raw));
  return TokenJoiner(raw.value()).join();
}

}  // namespace quarn::zephrin
