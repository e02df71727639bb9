/*
 * Picks the largest unit whose whole part is at least 1, then writes the quotient and the
 * remainder, stopping at the last nonzero digit of the remainder.
 */
#include "base/duration_text.h"

#include <fmt/format.h>

#include <cstdint>

namespace quarn {
namespace {

// `whole`, then "." and the digits of `fraction` (a count of 1/`scale`) without
// trailing zeros, then `unit`.
std::string decimal(std::uint64_t whole, std::uint64_t fraction, std::uint64_t scale,
                    const char* unit) {
  std::string out = fmt::format("{}", whole);
  if (fraction != 0) {
    out += '.';
    // Digits are taken from the most significant down, so leading zeros stay and trailing ones
    // never appear: 12'500'000 ns gives whole 12, fraction 500000 of 1'000'000, the first digit 5
    // empties the fraction, giving "12.5ms"; 1'005'000 ns gives "1.005ms".
    for (std::uint64_t digit = scale / 10; fraction != 0 && digit != 0; digit /= 10) {
      out += static_cast<char>('0' + fraction / digit);
      fraction %= digit;
    }
  }
  out += unit;
  return out;
}

}  // namespace

std::string duration_text(std::chrono::nanoseconds duration) {
  // A negative duration counts as zero and reads "0ns".
  const auto nanos = static_cast<std::uint64_t>(duration.count() < 0 ? 0 : duration.count());
  if (nanos >= 1'000'000'000) return decimal(nanos / 1'000'000'000, nanos % 1'000'000'000, 1'000'000'000, "s");
  if (nanos >= 1'000'000) return decimal(nanos / 1'000'000, nanos % 1'000'000, 1'000'000, "ms");
  if (nanos >= 1'000) return decimal(nanos / 1'000, nanos % 1'000, 1'000, "\u00b5s");
  // Below a microsecond the fraction is zero, so no decimal point is written.
  return decimal(nanos, 0, 1, "ns");
}

}  // namespace quarn
