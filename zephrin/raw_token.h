#pragma once
// The first pass of the tokenizer: characters to raw tokens. Operator characters
// stay single, other characters gather into runs, whitespace is kept one character
// per token, text literals and punctuation come out finished, comments vanish.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/token.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarn::zephrin {

struct RawToken {
  enum class Kind { Done, Run, Space, Symbol };

  Kind kind;
  // Run: its characters; Symbol: its one character; Done: a text literal's text.
  std::string text;
  // Done: Text, or the punctuation ( ) , ;
  TokenKind done = TokenKind::TextToken;

  // The finished token of a Done.
  Token token() const { return done == TokenKind::TextToken ? Token::text(text) : Token(done); }

  // The form error messages show: the symbol, a text literal in debug form, the
  // run's characters, or a single space.
  std::string printed_form() const;
};

Result<std::vector<RawToken>, EngineError> read_raw_tokens(std::string_view text);

}  // namespace quarn::zephrin
