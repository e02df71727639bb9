/*
 * Tests the conversions between RawValue, which is bytes plus a registry type, and text or 32-bit
 * numbers, and read_raw_value against a Store kept in a temporary folder. Text is read as UTF-16LE
 * from the three string types: trailing NUL units are dropped, inner ones are kept, and a
 * multi-string is joined with newlines. Numbers come from exactly four bytes in either byte order.
 * raw_value_from builds the reverse. read_raw_value looks names up ignoring case, reads values
 * larger than first_read_size whole, keeps their exact size and refuses types above REG_QWORD.
 */
#include "shell/settings_store/raw_value.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace quarn::registry {
namespace {

using Bytes = std::vector<std::uint8_t>;

// UTF-16LE units of ASCII `text`, written out by hand.
Bytes units(std::string_view text) {
  // Each ASCII byte is followed by a zero high byte, so "ab" becomes 61 00 62 00. No terminator is
  // added, and any NULs must be passed in the view.
  Bytes bytes;
  for (const char c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
  }
  return bytes;
}

TEST(TextFromRawValue, ReadsTheThreeStringTypes) {
  // Trailing NUL units are all dropped ("#FF8800" plus three NULs), but an inner one survives
  // ("a\0b\0" gives "a\0b"). A multi-string's parts join with "\n". A lone odd byte is ignored (41
  // 00 42 gives "A"), and empty bytes give empty text.
  const struct {
    RawValue value;
    std::string_view text;
  } cases[] = {
      {{units("#FF8800"), REG_SZ}, "#FF8800"},
      {{units(std::string_view("#FF8800\0\0\0", 10)), REG_SZ}, "#FF8800"},
      {{units(std::string_view("a\0b\0", 4)), REG_SZ}, std::string_view("a\0b", 3)},
      {{units("%HOME%\\x"), REG_EXPAND_SZ}, "%HOME%\\x"},
      {{units(std::string_view("one\0two\0\0", 9)), REG_MULTI_SZ}, "one\ntwo"},
      {{units(std::string_view("\0\0", 2)), REG_SZ}, ""},
      {{{0x41, 0x00, 0x42}, REG_SZ}, "A"},
      {{{}, REG_SZ}, ""},
  };
  for (const auto& c : cases) {
    const auto text = text_from_raw_value(c.value);
    // The expected text is streamed so that a failure names its case.
    ASSERT_TRUE(text.ok()) << c.text;
    EXPECT_EQ(*text, c.text);
  }
}

TEST(TextFromRawValue, RefusesOtherTypes) {
  // Even well-formed UTF-16 text is refused once the type is not one of the string types.
  for (const std::uint32_t type : {REG_NONE, REG_BINARY, REG_DWORD, REG_QWORD}) {
    EXPECT_EQ(text_from_raw_value({units("#ff8800"), type}).error().code,
              ErrorCode::bad_file_type);
  }
}

TEST(DwordFromRawValue, ReadsBothByteOrdersOfFourBytes) {
  // REG_DWORD reads little-endian, so 12 34 56 78 gives 0x78563412, while REG_DWORD_BIG_ENDIAN
  // reads the same bytes as 0x12345678.
  const struct {
    RawValue value;
    std::uint32_t number;
  } cases[] = {
      {{{0x01, 0x00, 0x00, 0x00}, REG_DWORD}, 1},
      {{{0xFB, 0xFF, 0xFF, 0xFF}, REG_DWORD}, 0xFFFFFFFB},
      {{{0x12, 0x34, 0x56, 0x78}, REG_DWORD}, 0x78563412},
      {{{0x00, 0x00, 0x00, 0x01}, REG_DWORD_BIG_ENDIAN}, 1},
      {{{0x12, 0x34, 0x56, 0x78}, REG_DWORD_BIG_ENDIAN}, 0x12345678},
  };
  for (const auto& c : cases) {
    const auto number = dword_from_raw_value(c.value);
    ASSERT_TRUE(number.ok());
    EXPECT_EQ(*number, c.number);
  }
}

TEST(DwordFromRawValue, RefusesOtherTypesAndSizes) {
  // REG_QWORD is refused by type even though its first four bytes would read as 1. A DWORD type
  // with three, five or no bytes is invalid_data instead.
  const struct {
    RawValue value;
    ErrorCode code;
  } cases[] = {
      {{{1, 0, 0, 0, 0, 0, 0, 0}, REG_QWORD}, ErrorCode::bad_file_type},
      {{{1, 0, 0, 0}, REG_BINARY}, ErrorCode::bad_file_type},
      {{units("1"), REG_SZ}, ErrorCode::bad_file_type},
      {{{1, 0, 0}, REG_DWORD}, ErrorCode::invalid_data},
      {{{1, 0, 0, 0, 0}, REG_DWORD}, ErrorCode::invalid_data},
      {{{}, REG_DWORD_BIG_ENDIAN}, ErrorCode::invalid_data},
  };
  for (const auto& c : cases) EXPECT_EQ(dword_from_raw_value(c.value).error().code, c.code);
}

TEST(RawValueFrom, MakesDwordsAndNulTerminatedStrings) {
  EXPECT_EQ(raw_value_from(std::uint32_t{0xFFFFFFFB}),
            (RawValue{{0xFB, 0xFF, 0xFF, 0xFF}, REG_DWORD}));
  // Strings gain a NUL unit, so an empty string still becomes the two bytes 00 00.
  EXPECT_EQ(raw_value_from("#ff8800"), (RawValue{units(std::string_view("#ff8800\0", 8)), REG_SZ}));
  EXPECT_EQ(raw_value_from(""), (RawValue{{0, 0}, REG_SZ}));
}

class ReadRawValueTest : public ::testing::Test {
 protected:
  Key create() {
    auto created = store.create_key("Software\\Vantrel\\Quarn", Access::all);
    EXPECT_TRUE(created.ok());
    return std::move(created->key);
  }
  testing::TempDir config;
  Store store{config.path()};
};

TEST_F(ReadRawValueTest, ReadsWhatWriteValueWrote) {
  Key key = create();
  // Written as timeformat and read as TimeFormat: the lookup ignores case, and the text comes back
  // with its NUL unit.
  ASSERT_TRUE(write_value(key, "timeformat", raw_value_from("24")).ok());
  const auto read = read_raw_value(key, "TimeFormat");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(*read, raw_value_from("24"));
}

TEST_F(ReadRawValueTest, ReadsAValueOverTheFirstBufferWhole) {
  Key key = create();
  // 1001 bytes past the first buffer force a second read. Bytes cycle through i * 7 truncated to
  // eight bits (i = 40 gives 24), so a misplaced chunk would show.
  Bytes big(first_read_size + 1001);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(key.set("big", REG_BINARY, big).ok());
  const auto read = read_raw_value(key, "big");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(*read, (RawValue{big, REG_BINARY}));
}

TEST_F(ReadRawValueTest, KeepsExactlyTheStoredSize) {
  Key key = create();
  // A value that exactly fills the first buffer must be neither grown nor padded, and a three-byte
  // value must not keep the buffer's length.
  ASSERT_TRUE(key.set("exact", REG_BINARY, Bytes(first_read_size, 9)).ok());
  ASSERT_TRUE(key.set("short", REG_BINARY, Bytes{1, 2, 3}).ok());
  EXPECT_EQ(read_raw_value(key, "exact")->bytes, Bytes(first_read_size, 9));
  EXPECT_EQ(read_raw_value(key, "short")->bytes, (Bytes{1, 2, 3}));
}

TEST_F(ReadRawValueTest, RefusesTypesAboveQword) {
  Key key = create();
  ASSERT_TRUE(key.set("qword", REG_QWORD, Bytes(8, 0)).ok());
  // Key::set stores any type number, so only read_raw_value refuses 12, which lies above
  // REG_QWORD.
  ASSERT_TRUE(key.set("strange", 12, Bytes(4, 0)).ok());
  EXPECT_TRUE(read_raw_value(key, "qword").ok());
  EXPECT_EQ(read_raw_value(key, "strange").error().code, ErrorCode::bad_file_type);
  EXPECT_EQ(read_raw_value(key, "missing").error(),
            (RegistryError{ErrorCode::not_found, "No such file or directory"}));
}

}  // namespace
}  // namespace quarn::registry
