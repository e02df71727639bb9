#include "base/float_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quarn {
namespace {

template <class F>
std::string fixed_text(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // The longest fixed form is that of the smallest subnormal double: 2 + 323 + 2 digits.
  std::array<char, 400> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string float_text(double value) { return fixed_text(value); }
std::string float_text(float value) { return fixed_text(value); }

}  // namespace quarn
