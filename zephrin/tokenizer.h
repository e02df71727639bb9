#pragma once
// Engine text to tokens.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/token.h"

#include <string_view>
#include <vector>

namespace quarn::zephrin {

// The tokens of `text` in order, or the first error met. Whitespace and comments
// separate tokens and leave none behind.
Result<std::vector<Token>, EngineError> tokenize(std::string_view text);

}  // namespace quarn::zephrin
