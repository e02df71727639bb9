#pragma once
// Text as the registry stores it: UTF-16 code units in little-endian byte order.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::registry {

// The UTF-16LE bytes of UTF-8 `text`, without a terminator; a malformed UTF-8
// sequence becomes U+FFFD.
std::vector<std::uint8_t> utf16le_from_utf8(std::string_view text);

// The UTF-8 text of UTF-16LE `bytes`; an odd last byte is ignored and an unpaired
// surrogate becomes U+FFFD.
std::string utf8_from_utf16le(std::span<const std::uint8_t> bytes);

}  // namespace quarn::registry
