#pragma once
// Full Unicode case mapping of UTF-8 text in the root locale, the same on every
// machine whatever the process locale: a capital sigma ending a word becomes the
// final small sigma, and a sharp s becomes "SS".

#include "base/result.h"

#include <string>
#include <string_view>

namespace quarn::zephrin::builtins {

Result<std::string> lowercase(std::string_view text);
Result<std::string> uppercase(std::string_view text);

}  // namespace quarn::zephrin::builtins
