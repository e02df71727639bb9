#include "shell/launch/preview_handle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quarn::shell {
namespace {

TEST(ParsePreviewHandle, Table) {
  struct Case {
    std::string text;
    std::optional<std::uint64_t> id;
  };
  const Case cases[] = {
      {"123", 123},
      {"  4194311\t", 4194311},
      {"+123", 123},
      {" +0 ", 0},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},  // one past 64 bits
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"++1", std::nullopt},
      {"-1", std::nullopt},
      {"abc", std::nullopt},
      {"0x3a", 0x3a},
      {"0x1e00007", 0x1e00007},  // as X11 tools print a window id
      {"0X1E00007", 0x1e00007},
      {" 0xAbCdEf\t", 0xabcdef},
      {"0x0", 0},
      {"0x00000000ffffffff", 0xffffffff},  // leading zeros count for nothing
      {"0xffffffff", 0xffffffff},
      {"0x100000000", std::nullopt},  // one past 32 bits
      {"0x10000000000000000", std::nullopt},  // one past 64 bits
      {"0x", std::nullopt},
      {"0x ", std::nullopt},
      {"0x+1", std::nullopt},
      {"0x-1", std::nullopt},
      {"0x1g", std::nullopt},
      {"0x1 2", std::nullopt},
      {"+0x3a", std::nullopt},
      {"0xx3a", std::nullopt},
      {"x3a", std::nullopt},
      {"3a", std::nullopt},
      {"0h3a", std::nullopt},
      {"1e00007", std::nullopt},
      {"0x\xEF\xBC\x91", std::nullopt},  // a fullwidth digit one
      {"0123", 123},  // a decimal number with a leading zero stays decimal
      {"12 34", std::nullopt},
      {"1.0", std::nullopt},
      {"\xC2\xA0" "77\xE2\x80\x83", 77},  // Unicode white space around it
  };
  for (const Case& c : cases) EXPECT_EQ(parse_preview_handle(c.text), c.id) << '"' << c.text << '"';
}

TEST(PreviewSize, IsAtLeastOnePixelEachWay) {
  EXPECT_EQ(preview_size({0, 0}), (WindowSize{1, 1}));
  EXPECT_EQ(preview_size({152, 0}), (WindowSize{152, 1}));
  EXPECT_EQ(preview_size({152, 112}), (WindowSize{152, 112}));
}

}  // namespace
}  // namespace quarn::shell

namespace quarn::shell {
namespace {

TEST(FindPreviewHost, ReadsTheHostsSizeForAGoodId) {
  std::vector<std::uint64_t> asked;
  const auto sizes = [&](std::uint64_t window) -> Result<WindowSize> {
    asked.push_back(window);
    if (window == 404) return fail("BadWindow");
    return window == 7 ? WindowSize{0, 0} : WindowSize{152, 112};
  };
  EXPECT_EQ(find_preview_host(" 4194311 ", sizes), (PreviewHost{4194311, {152, 112}}));
  EXPECT_EQ(find_preview_host("+7", sizes), (PreviewHost{7, {1, 1}}));  // an empty client area
  EXPECT_EQ(find_preview_host("404", sizes), std::nullopt);
  EXPECT_EQ(find_preview_host("abc", sizes), std::nullopt);
  EXPECT_EQ(find_preview_host("0x400007", sizes), (PreviewHost{0x400007, {152, 112}}));
  EXPECT_EQ(asked, (std::vector<std::uint64_t>{4194311, 7, 404, 0x400007}));  // a bad id is never looked up
}

}  // namespace
}  // namespace quarn::shell
