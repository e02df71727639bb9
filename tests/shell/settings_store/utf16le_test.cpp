#include "shell/settings_store/utf16le.h"

#include <gtest/gtest.h>

namespace quarn::registry {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Utf16le, EncodesUtf8Text) {
  const struct {
    std::string_view text;
    Bytes bytes;
  } cases[] = {
      {"", {}},
      {"#f", {0x23, 0x00, 0x66, 0x00}},
      {"\xc3\xa9", {0xE9, 0x00}},                           // U+00E9
      {"\xe2\x82\xac", {0xAC, 0x20}},                       // U+20AC
      {"\xf0\x9f\x98\x80", {0x3D, 0xD8, 0x00, 0xDE}},       // U+1F600, a surrogate pair
      {"a\xff", {0x61, 0x00, 0xFD, 0xFF}},                  // malformed byte
  };
  for (const auto& c : cases) EXPECT_EQ(utf16le_from_utf8(c.text), c.bytes) << c.text;
}

TEST(Utf16le, DecodesUnitsWithReplacements) {
  const struct {
    Bytes bytes;
    std::string_view text;
  } cases[] = {
      {{}, ""},
      {{0x23, 0x00, 0x66, 0x00}, "#f"},
      {{0x23, 0x00, 0x66}, "#"},                                  // odd last byte ignored
      {{0x3D, 0xD8, 0x00, 0xDE}, "\xf0\x9f\x98\x80"},             // pair
      {{0x3D, 0xD8, 0x41, 0x00}, "\xef\xbf\xbd" "A"},             // lone high surrogate
      {{0x00, 0xDE, 0x41, 0x00}, "\xef\xbf\xbd" "A"},             // lone low surrogate
      {{0x41, 0x00, 0x3D, 0xD8}, "A\xef\xbf\xbd"},                // high surrogate at the end
      {{0x00, 0x00, 0x41, 0x00}, std::string_view("\0A", 2)},     // NUL kept
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_from_utf16le(c.bytes), c.text);
}

}  // namespace
}  // namespace quarn::registry
