#include "core/svg/plain_number.h"

#include <charconv>

#include "base/white_space.h"

namespace quarn::svg {
namespace {

bool starts_number(std::string_view text) {
  return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.');
}

}  // namespace

std::optional<float> read_plain_float(std::string_view text) {
  text = trim_white_space(text);
  // from_chars reads a minus sign but no plus sign, and also "inf" and "nan".
  std::string_view digits = text;
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    digits = text;
  } else if (text.starts_with('-')) {
    digits = text.substr(1);
  }
  if (!starts_number(digits)) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace quarn::svg
