#pragma once
// Engine text to an operator tree in one step.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/node.h"

#include <string_view>

namespace quarn::zephrin {

// Tokenizes `text` and builds its tree; the first error of either stage.
Result<Node, EngineError> compile(std::string_view text);

}  // namespace quarn::zephrin
