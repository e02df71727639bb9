#pragma once
// The text of a key's values file: every value's name, raw type number and raw
// bytes, in the order the values were first set.
//
//   vantrel-registry-values 1
//   4 01000000 seconds
//   1 230066006600000000 backgroundcolor
//   end
//
// One line per value: the type in decimal, the data in hexadecimal ("-" for no
// data) and the name up to the line's end, with backslashes, control characters
// and DEL written as \xHH. The closing "end" line tells a whole file from a cut one.

#include "base/result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::registry {

struct StoredValue {
  std::string name;
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
  bool operator==(const StoredValue&) const = default;
};

std::string encode_values(std::span<const StoredValue> values);

// The values of a values file, or what is wrong with the text (a damaged file).
Result<std::vector<StoredValue>> decode_values(std::string_view text);

}  // namespace quarn::registry
