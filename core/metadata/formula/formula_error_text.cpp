/*
 * Rewords engine errors for face authors. An unbound variable is named in its $ form, or, when the
 * name lacks the prefix, the $ rule is explained. Every other message has each engine prefix
 * replaced by $.
 */
#include "core/metadata/formula/formula_error_text.h"

#include "core/metadata/formula/translate_formula.h"

#include <fmt/format.h>

#include <string_view>

namespace quarn {
namespace {

std::string with_dollar_names(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    // For example "__minute" becomes "$minute"; the scan resumes after the prefix, so each
    // occurrence is replaced once.
    if (text.substr(pos).starts_with(engine_variable_prefix)) {
      out += '$';
      pos += engine_variable_prefix.size();
    } else {
      out += text[pos++];
    }
  }
  return out;
}

}  // namespace

std::string formula_error_text(const zephrin::EngineError& error) {
  if (const auto* unbound = error.as<zephrin::EngineError::UnboundVariable>()) {
    const std::string_view identifier = unbound->identifier;
    if (identifier.starts_with(engine_variable_prefix)) {
      // For example the unbound identifier "__foo" gives "unknown variable $foo".
      return fmt::format("unknown variable ${}", identifier.substr(engine_variable_prefix.size()));
    }
    return fmt::format("unknown name {}: variables are written with $, such as $hour", identifier);
  }
  return with_dollar_names(error.message());
}

}  // namespace quarn
