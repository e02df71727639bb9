#include "shell/settings_store/values_file.h"

#include <gtest/gtest.h>

namespace quarn::registry {
namespace {

TEST(ValuesFile, WritesOneLinePerValueBetweenHeaderAndEnd) {
  // Empty bytes are written "-", and an empty name leaves nothing after the space.
  const std::vector<StoredValue> values{{"seconds", 4, {1, 0, 0, 0}}, {"", 3, {}}};
  EXPECT_EQ(encode_values(values),
            "vantrel-registry-values 1\n"
            "4 01000000 seconds\n"
            "3 - \n"
            "end\n");
}

TEST(ValuesFile, ReadsBackWhatItWrote) {
  const std::vector<StoredValue> values{
      {"backgroundcolor", 1, {0x23, 0x00, 0x66, 0x00, 0x00, 0x00}},
      {"two words ", 4294967295u, {0xFF}},
      {"back\\slash\nline\ttab\x7f", 7, {}},
      {"\xc3\xa9t\xc3\xa9", 11, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"", 0, {}},
  };
  const auto decoded = decode_values(encode_values(values));
  ASSERT_TRUE(decoded.ok()) << decoded.error().message;
  EXPECT_EQ(decoded.value(), values);
}

TEST(ValuesFile, ReadsAnEmptyFileOfValues) {
  const auto decoded = decode_values("vantrel-registry-values 1\nend\n");
  ASSERT_TRUE(decoded.ok());
  EXPECT_TRUE(decoded->empty());
}

// The refusals include an odd hex digit count, non-hex digits, empty bytes, a negative type, and
// 4294967296 (2^32, too big for 32 bits). They also include a missing name, a short or unknown
// escape, an escaped NUL, a raw tab and invalid UTF-8. "wave" and "WAVE" count as the same name.
TEST(ValuesFile, RefusesDamagedTexts) {
  const std::string_view header = "vantrel-registry-values 1\n";
  const struct {
    std::string text;
    std::string_view reason;
  } cases[] = {
      {"", "it does not begin with vantrel-registry-values 1"},
      {"vantrel-registry-values 2\nend\n", "it does not begin with vantrel-registry-values 1"},
      {std::string(header), "it ends without its last line"},
      {std::string(header) + "4 01000000 seconds\n", "it ends without its last line"},
      {std::string(header) + "4 01000000 seconds\nend", "it ends without its last line"},
      {std::string(header) + "4 010000", "it ends without its last line"},
      {std::string(header) + "end\n4 01000000 seconds\n", "it goes on after its last line"},
      {std::string(header) + "4 0100000 seconds\nend\n", "line 2 is no value"},
      {std::string(header) + "4 01zz0000 seconds\nend\n", "line 2 is no value"},
      {std::string(header) + "4  seconds\nend\n", "line 2 is no value"},
      {std::string(header) + "-4 01000000 seconds\nend\n", "line 2 is no value"},
      {std::string(header) + "4294967296 01 seconds\nend\n", "line 2 is no value"},
      {std::string(header) + "4 01000000\nend\n", "line 2 is no value"},
      {std::string(header) + "4 01 bad\\x4\nend\n", "line 2 is no value"},
      {std::string(header) + "4 01 bad\\y41\nend\n", "line 2 is no value"},
      {std::string(header) + "4 01 nul\\x00\nend\n", "line 2 is no value"},
      {std::string(header) + "4 01 raw\ttab\nend\n", "line 2 is no value"},
      {std::string(header) + "4 01 \xff\xfe\nend\n", "line 2 is no value"},
      {std::string(header) + "4 01 wave\n4 00 WAVE\nend\n", "line 3 repeats a value name"},
  };
  for (const auto& c : cases) {
    const auto decoded = decode_values(c.text);
    ASSERT_FALSE(decoded.ok()) << c.text;
    EXPECT_EQ(decoded.error().message, c.reason) << c.text;
  }
}

}  // namespace
}  // namespace quarn::registry
