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
      {"0x3a", std::nullopt},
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
  EXPECT_EQ(asked, (std::vector<std::uint64_t>{4194311, 7, 404}));  // a bad id is never looked up
}

}  // namespace
}  // namespace quarn::shell
