#include "core/metadata/formula/formula_error_text.h"

#include <fmt/format.h>

#include <string_view>

namespace quarn {
namespace {

constexpr std::string_view variable_prefix = "__";

std::string with_dollar_names(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    if (text.substr(pos).starts_with(variable_prefix)) {
      out += '$';
      pos += variable_prefix.size();
    } else {
      out += text[pos++];
    }
  }
  return out;
}

}  // namespace

std::string formula_error_text(const zephrin::ZephrinError& error) {
  if (const auto* unbound = error.as<zephrin::ZephrinError::UnboundVariable>()) {
    const std::string_view identifier = unbound->identifier;
    if (identifier.starts_with(variable_prefix)) {
      return fmt::format("unknown variable ${}", identifier.substr(variable_prefix.size()));
    }
    return fmt::format("unknown name {}: variables are written with $, such as $hour", identifier);
  }
  return with_dollar_names(error.message());
}

}  // namespace quarn
