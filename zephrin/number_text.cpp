#include "zephrin/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace quarn::zephrin {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool equals_ignoring_case(std::string_view text, std::string_view lower) {
  return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

std::size_t count_digits(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && is_digit(text[end])) ++end;
  return end - pos;
}

// The parts of a decimal float text, or nothing when the text is not one.
struct DecimalParts {
  std::string_view mantissa;  // digits with an optional full stop
  std::string_view exponent;  // the digits after e and an optional sign, with that sign
};

std::optional<DecimalParts> split_decimal(std::string_view text) {
  const std::size_t whole = count_digits(text, 0);
  std::size_t pos = whole;
  std::size_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    fraction = count_digits(text, pos + 1);
    pos += 1 + fraction;
  }
  if (whole + fraction == 0) return std::nullopt;
  DecimalParts parts{text.substr(0, pos), {}};
  if (pos == text.size()) return parts;
  if (text[pos] != 'e' && text[pos] != 'E') return std::nullopt;
  parts.exponent = text.substr(pos + 1);
  const std::size_t sign = !parts.exponent.empty() &&
                           (parts.exponent[0] == '+' || parts.exponent[0] == '-');
  const std::size_t digits = count_digits(parts.exponent, sign);
  if (digits == 0 || sign + digits != parts.exponent.size()) return std::nullopt;
  return parts;
}

// Whether a decimal text that does not fit a double is too large rather than too
// small: the power of ten of its first nonzero digit, plus the exponent, is positive.
bool overflows(const DecimalParts& parts) {
  const std::string_view mantissa = parts.mantissa;
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return false;
  const long long power = first < point ? static_cast<long long>(point - first - 1)
                                        : -static_cast<long long>(first - point);
  // The exponent saturates far beyond any double's range.
  long long exponent = 0;
  const bool negative = parts.exponent.starts_with('-');
  for (char c : parts.exponent) {
    if (is_digit(c)) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
  }
  return power + (negative ? -exponent : exponent) >= 0;
}

}  // namespace

std::optional<std::int64_t> read_whole_number(std::string_view text) {
  int base = 10;
  if (text.size() >= 2 && text[0] == '0') {
    if (text[1] == 'x') base = 16;
    if (text[1] == 'b') base = 2;
    if (text[1] == 'o') base = 8;
    if (base != 10) text.remove_prefix(2);
  }
  // from_chars would take a leading minus sign.
  if (text.empty() || text[0] == '-') return std::nullopt;
  std::int64_t number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number, base);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<double> read_float(std::string_view text) {
  if (equals_ignoring_case(text, "inf") || equals_ignoring_case(text, "infinity")) {
    return std::numeric_limits<double>::infinity();
  }
  if (equals_ignoring_case(text, "nan")) return std::numeric_limits<double>::quiet_NaN();
  const std::optional<DecimalParts> parts = split_decimal(text);
  if (!parts) return std::nullopt;
  double number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    return overflows(*parts) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace quarn::zephrin
