/*
 * Splits expression text into raw tokens in one left-to-right pass. RawReader looks at the byte at
 * its position and hands it to a reader for comments, text literals, one-character symbols,
 * punctuation or other characters; each reader advances pos_ and appends to tokens_. Neighbouring
 * ordinary characters merge into one Run, and white space merges into one Space. Comments leave no
 * token. read moves the finished list out, so a reader serves a single read.
 */
#include "zephrin/raw_token.h"

#include "base/quoted.h"
#include "base/utf8.h"
#include "base/white_space.h"

namespace quarn::zephrin {
namespace {

// Each of these characters becomes its own one-character Symbol, so ">=" gives two Symbol tokens.
constexpr std::string_view symbol_characters = "+-*%^=!><&|";

class RawReader {
 public:
  explicit RawReader(std::string_view text) : text_(text) {}

  Result<std::vector<RawToken>, EngineError> read() {
    while (pos_ < text_.size()) {
      // The first error ends reading, and the tokens read so far are dropped.
      if (EngineStatus status = read_next(); !status.ok()) return forward_error(std::move(status));
    }
    return std::move(tokens_);
  }

 private:
  EngineStatus read_next() {
    const char c = text_[pos_];
    if (c == '/') return read_slash();
    if (c == '"') return read_text_literal();
    if (symbol_characters.find(c) != std::string_view::npos) {
      ++pos_;
      tokens_.push_back({RawToken::Kind::Symbol, std::string(1, c)});
    } else if (c == '(' || c == ')' || c == ',' || c == ';') {
      ++pos_;
      // Punctuation is finished at once: a Done token with no text and the matching TokenKind.
      tokens_.push_back({RawToken::Kind::Done, {}, punctuation(c)});
    } else {
      read_character();
    }
    return {};
  }

  static TokenKind punctuation(char c) {
    switch (c) {
      case '(': return TokenKind::OpenParen;
      case ')': return TokenKind::CloseParen;
      case ',': return TokenKind::Comma;
      default: return TokenKind::Semicolon;
    }
  }

  bool last_is(RawToken::Kind kind) const {
    return !tokens_.empty() && tokens_.back().kind == kind;
  }

  // Whitespace, or a character of a run. Whitespace next to whitespace changes
  // nothing, so a stretch of it is kept as one Space.
  void read_character() {
    // Decodes one whole code point, so a multi-byte character is never split across tokens.
    const utf8::Decoded d = utf8::decode(text_, pos_);
    const std::string_view bytes = text_.substr(pos_, d.length);
    pos_ += d.length;
    if (is_white_space(d.code_point)) {
      if (!last_is(RawToken::Kind::Space)) tokens_.push_back({RawToken::Kind::Space, {}});
    } else if (last_is(RawToken::Kind::Run)) {
      // Example: "ab c" gives Run("ab"), Space, Run("c").
      tokens_.back().text += bytes;
    } else {
      tokens_.push_back({RawToken::Kind::Run, std::string(bytes)});
    }
  }

  // "/*" anything "*/" | "//" anything up to and with a newline | "/" (a symbol).
  EngineStatus read_slash() {
    const std::string_view rest = text_.substr(pos_ + 1);
    if (rest.starts_with('*')) {
      const std::size_t end = rest.find("*/", 1);
      if (end == std::string_view::npos) {
        return fail_with(EngineError::Custom{"unmatched inline comment"});
      }
      // Moves past the slash, the text before the closing pair, and the two closing characters.
      pos_ += 1 + end + 2;
    } else if (rest.starts_with('/')) {
      const std::size_t end = rest.find('\n');
      // A line comment with no newline runs to the end of the text.
      pos_ = end == std::string_view::npos ? text_.size() : pos_ + 1 + end + 1;
    } else {
      ++pos_;
      tokens_.push_back({RawToken::Kind::Symbol, "/"});
    }
    return {};
  }

  // '"' { any character but '"' and '\\' | '\\"' | '\\\\' } '"'
  EngineStatus read_text_literal() {
    std::string literal;
    ++pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') {
        tokens_.push_back({RawToken::Kind::Done, std::move(literal)});
        return {};
      }
      if (c != '\\') {
        literal += c;
        continue;
      }
      // A backslash as the last character is a bad escape, reported as the lone backslash.
      if (pos_ == text_.size()) return fail_with(EngineError::BadEscape{"\\"});
      const utf8::Decoded d = utf8::decode(text_, pos_);
      const std::string_view escaped = text_.substr(pos_, d.length);
      pos_ += d.length;
      // Only an escaped quote or backslash is accepted. Any other escape fails, and the error
      // quotes the whole escape, such as \n.
      if (escaped != "\"" && escaped != "\\") {
        return fail_with(EngineError::BadEscape{"\\" + std::string(escaped)});
      }
      literal += escaped;
    }
    // The text ended before a closing quote.
    return fail_with(EngineError::UnmatchedQuote{});
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::vector<RawToken> tokens_;
};

}  // namespace

std::string RawToken::printed_form() const {
  switch (kind) {
    // A Done token prints a text literal quoted and punctuation as its symbol; Run and Symbol
    // tokens print their text.
    case Kind::Done: return done == TokenKind::TextToken ? quoted(text) : std::string(symbol_text(done));
    case Kind::Space: return " ";
    default: return text;
  }
}

Result<std::vector<RawToken>, EngineError> read_raw_tokens(std::string_view text) {
  return RawReader(text).read();
}

}  // namespace quarn::zephrin
