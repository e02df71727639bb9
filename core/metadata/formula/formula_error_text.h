#pragma once
// The text a face author reads for an engine error, with names shown as written.

#include "zephrin/error.h"

#include <string>

namespace quarn {

// A "$" name without a value: "unknown variable $name". A name written without "$":
// "unknown name {}: variables are written with $, such as $hour". Any other error: the
// engine's message with every "__" shown as "$".
std::string formula_error_text(const zephrin::EngineError& error);

}  // namespace quarn
