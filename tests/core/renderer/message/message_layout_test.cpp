/*
 * Checks the pure layout functions behind the message screen. message_layout turns a window size
 * and a line count into logo and text placements, message_fit_scale picks a shrink factor for text
 * too wide for the window, and message_svg with escape_markup writes that layout as SVG text
 * elements. Floats are compared through float_text, so each expectation reads as the exact printed
 * number the SVG will contain.
 */
#include "core/renderer/message/message_layout.h"
#include "core/renderer/message/message_text.h"

#include "base/float_text.h"
#include "core/renderer/message/message_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace quarn {
namespace {

// One expected layout, with every float written as float_text prints it, so a change in rounding
// shows up as a text difference.
struct LayoutCase {
  std::uint32_t width;
  std::uint32_t height;
  std::string logo_side, logo_left, logo_top, title_size, title_baseline, line_size;
  std::vector<std::string> line_baselines;
};

// Converts each baseline to text so the vector compares directly against the strings in a
// LayoutCase.
std::vector<std::string> texts_of(const std::vector<float>& values) {
  std::vector<std::string> texts;
  for (float value : values) texts.push_back(float_text(value));
  return texts;
}

TEST(MessageLayout, PlacesTheLogoAndTheLinesByTheWindowsSize) {
  // A full HD window and a small one. For 300x200 the logo is 40 wide at x 130, and 130 + 40 / 2 =
  // 150 puts it at the horizontal centre.
  const LayoutCase cases[] = {
      {1920, 1080, "216", "852", "324", "34.56", "616.032", "24.192001", {"679.968", "716.25604"}},
      {300, 200, "40", "130", "60", "12", "126.4", "8.4", {"148.6", "161.20001"}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    // Two lines, matching the two baselines each case expects.
    const MessageLayout layout = message_layout(c.width, c.height, 2);
    EXPECT_EQ(float_text(layout.logo_side), c.logo_side);
    EXPECT_EQ(float_text(layout.logo_left), c.logo_left);
    EXPECT_EQ(float_text(layout.logo_top), c.logo_top);
    // The centre is half the width, for example 960 for 1920.
    EXPECT_EQ(float_text(layout.center_x), float_text(c.width * 0.5f));
    EXPECT_EQ(float_text(layout.title_size), c.title_size);
    EXPECT_EQ(float_text(layout.title_baseline), c.title_baseline);
    EXPECT_EQ(float_text(layout.line_size), c.line_size);
    EXPECT_EQ(texts_of(layout.line_baselines), c.line_baselines);
  }
}

TEST(MessageLayout, ShrinksTheTextToNinetyPercentOfTheWidthButNeverEnlargesIt) {
  // A zero or NaN text width gives 1, so a degenerate measurement never shrinks the text.
  EXPECT_EQ(message_fit_scale(0, 300), 1.0f);
  EXPECT_EQ(message_fit_scale(std::numeric_limits<float>::quiet_NaN(), 300), 1.0f);
  EXPECT_EQ(message_fit_scale(100, 300), 1.0f);
  // 270 is exactly 90 % of 300, the widest text that still keeps full size.
  EXPECT_EQ(message_fit_scale(270, 300), 1.0f);
  // With 90 % of 300 being 270, a width of 540 gives 270 / 540 = 0.5.
  EXPECT_EQ(message_fit_scale(540, 300), 0.5f);
}

TEST(MessageText, WritesTheLinesAsSvgWithTheLayoutsNumbers) {
  const MessageTexts texts = no_gpu_message();
  // The y and font-size values match the 1920x1080 layout case, and x is the centre, 960.
  EXPECT_EQ(message_svg(1920, 1080, message_layout(1920, 1080, 2), texts.title, texts.lines),
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1920\" height=\"1080\" font-family=\"sans-serif\" "
            "text-anchor=\"middle\">"
            "<text x=\"960\" y=\"616.032\" font-size=\"34.56\" fill=\"#e0e0e0\">The screensaver cannot run on this "
            "computer</text>"
            "<text x=\"960\" y=\"679.968\" font-size=\"24.192001\" fill=\"#a0a0a0\">No graphics card is available "
            "through Vulkan, Metal or Direct3D 12.</text>"
            "<text x=\"960\" y=\"716.25604\" font-size=\"24.192001\" fill=\"#a0a0a0\">This is usual in a virtual "
            "machine.</text>"
            "</svg>");
}

TEST(MessageText, EscapesMarkupSoItShowsLiterally) {
  // An existing entity is escaped again, so "&amp;" is shown as written and not turned into "&".
  EXPECT_EQ(escape_markup("a < b > c & d &amp;"), "a &lt; b &gt; c &amp; d &amp;amp;");
  // Both the title and the line pass through escaping, so their brackets and ampersand appear as
  // entities inside the text elements.
  const std::string svg = message_svg(300, 200, message_layout(300, 200, 1), "<title>", {"R&D"});
  EXPECT_NE(svg.find(">&lt;title&gt;</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">R&amp;D</text>"), std::string::npos) << svg;
}

}  // namespace
}  // namespace quarn
