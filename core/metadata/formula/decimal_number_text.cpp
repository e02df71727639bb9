#include "core/metadata/formula/decimal_number_text.h"

#include "base/white_space.h"
#include "zephrin/number_text.h"

namespace quarn {

std::optional<double> parse_decimal_number(std::string_view text) {
  text = trim_white_space(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // The engine's reader takes no sign, so a second one is refused.
  const std::optional<double> number = zephrin::read_float(text);
  if (!number) return std::nullopt;
  return negative ? -*number : *number;
}

}  // namespace quarn
