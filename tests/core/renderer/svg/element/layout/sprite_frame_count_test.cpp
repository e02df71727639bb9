/*
 * Checks sprite_frame_count, which parses an SVG text and either counts the elements with ids
 * prefix_0, prefix_1, … or reports the first missing index. It also checks sprite_frame, which
 * turns an expression's value into a frame index clamped to the set.
 */
#include "core/renderer/svg/element/layout/sprite_frame_count.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quarn::element {
namespace {

std::string drawing(const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">" + body + "</svg>";
}

// When count is set the case expects success with that count; when it is nullopt the case expects
// failure with exactly the message in error.
struct CountCase {
  const char* name;
  std::string body;
  const char* prefix;
  std::optional<std::uint32_t> count;
  const char* error = "";
};

TEST(SpriteFrameCountTest, CountsTheFramesOrNamesWhatIsWrong) {
  // These ids do not match: "digit", "digits_0", "digit_x" and "digit_". digit_03 reads as frame
  // 3, so it duplicates digit_3 and the count stays 4. Ids inside metadata and on any element type
  // count. digit_4294967296 overflows 32 bits and is ignored. 4294967295 is read, which leaves a
  // gap at 1.
  const CountCase cases[] = {
      {"three frames", R"(<g id="digit_0"/><g id="digit_1"/><g id="digit_2"/>)", "digit", 3},
      {"frame 2 missing", R"(<g id="digit_0"/><g id="digit_1"/><g id="digit_3"/>)", "digit", std::nullopt,
       "frame digit_2 is missing: frames are numbered from 0 without gaps"},
      {"frame 0 missing", R"(<g id="hand_1"/><g id="hand_2"/>)", "hand", std::nullopt,
       "frame hand_0 is missing: frames are numbered from 0 without gaps"},
      {"no frame at all", R"(<g id="digit"/><g id="digits_0"/><g id="digit_x"/><g id="digit_"/>)", "digit",
       std::nullopt, "no frames digit_0, digit_1 and on in the drawing"},
      {"leading zeros are one frame",
       R"(<g id="digit_0"/><g id="digit_3"/><g id="digit_03"/>)"
       R"(<g id="digit_1"/><g id="digit_2"/>)",
       "digit", 4},
      {"ids inside the metadata count", R"(<metadata><g id="digit_1"/></metadata><g id="digit_0"/>)", "digit", 2},
      {"beyond 32 bits is skipped", R"(<g id="digit_0"/><g id="digit_4294967296"/><g id="digit_1"/>)", "digit", 2},
      {"the largest 32-bit number is read", R"(<g id="digit_0"/><g id="digit_4294967295"/>)", "digit", std::nullopt,
       "frame digit_1 is missing: frames are numbered from 0 without gaps"},
      {"any element counts", R"(<rect id="box_0"/><circle id="box_1"/>)", "box", 2},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each body is wrapped in a 10 x 10 svg element before counting.
    Result<std::uint32_t> count = sprite_frame_count(drawing(c.body), c.prefix);
    if (c.count) {
      ASSERT_TRUE(count.ok()) << count.error().message;
      EXPECT_EQ(*count, *c.count);
    } else {
      ASSERT_FALSE(count.ok());
      EXPECT_EQ(count.error().message, c.error);
    }
  }
}

TEST(SpriteFrameCountTest, ATextThatIsNoXmlIsRefused) {
  // The unclosed g element makes the text malformed XML, so the count fails at parsing before any
  // frame is looked at.
  Result<std::uint32_t> count = sprite_frame_count("<svg><g id=\"digit_0\"></svg>", "digit");
  ASSERT_FALSE(count.ok());
  EXPECT_TRUE(count.error().message.starts_with("Failed to parse SVG: ")) << count.error().message;
}

TEST(SpriteFrameTest, CutsClampsAndStaysInTheSet) {
  struct Case {
    float value;
    std::size_t frames;
    std::uint32_t frame;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  // 7.9 truncates to 7. Values below 0, NaN and −infinity give 0. 12, 25, +infinity and 5e9
  // (beyond 32 bits) give the last frame, 9. An empty set gives 0.
  for (const Case& c : {Case{7.9f, 10, 7}, Case{-1, 10, 0}, Case{25, 10, 9}, Case{12, 10, 9}, Case{nan, 10, 0},
                        Case{infinity, 10, 9}, Case{-infinity, 10, 0}, Case{5e9f, 10, 9}, Case{3, 0, 0}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(sprite_frame(c.value, c.frames), c.frame);
  }
}

}  // namespace
}  // namespace quarn::element
