/*
 * Tests the high-DPI helpers. scale_pixels converts a pixel count at 96 DPI to a given DPI,
 * rounding halves away from zero, and scale_layout applies it to every box and to the client size
 * of a DialogLayout. xft_dpi_from_resources reads Xft.dpi from an X resource string, and
 * dialog_style_sheet writes sizes scaled this way into a style sheet.
 */
#include "shell/config_dialog/display_scale.h"
#include "shell/config_dialog/dialog_style.h"

#include "core/settings/builtin_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace quarn::config_dialog {
namespace {

// The result is n*dpi/96 rounded as the Win32 MulDiv does. At 96 the value is unchanged, and 24 at
// 144 is exactly 36.
TEST(DisplayScale, RoundsLikeMulDiv) {
  EXPECT_EQ(scale_pixels(24, 96), 24);
  EXPECT_EQ(scale_pixels(24, 144), 36);
  EXPECT_EQ(scale_pixels(23, 120), 29);  // 28.75
  EXPECT_EQ(scale_pixels(15, 120), 19);  // 18.75
  EXPECT_EQ(scale_pixels(1, 48), 1);     // 0.5 rounds away from zero
  EXPECT_EQ(scale_pixels(-1, 48), -1);
  EXPECT_EQ(scale_pixels(12, 192), 24);
}

TEST(DisplayScale, ScalesEveryPlaceOfTheLayout) {
  const DialogLayout plain = make_dialog_layout("Quarn", "2.9.0-2", "n", builtin_settings(), {});
  const DialogLayout same = scale_layout(plain, 96);
  EXPECT_EQ(same.client_width, 380);
  EXPECT_EQ(same.client_height, 297);
  EXPECT_EQ(same.ok_button, plain.ok_button);

  const DialogLayout large = scale_layout(plain, 144);
  // At 144 DPI everything grows by 1.5, so 380 becomes exactly 570. Each number of a box is scaled
  // on its own, so 199 becomes 298.5 and rounds to 299.
  EXPECT_EQ(large.client_width, 570);
  EXPECT_EQ(large.client_height, 446);  // 445.5
  EXPECT_EQ(large.ok_button, (Box{299, 365, 113, 35}));  // (199, 243) 75 x 23
  const auto& color = std::get<ColorRow>(large.rows[0]);
  EXPECT_EQ(color.label, (Box{36, 36, 498, 23}));  // 22.5 rounds up
  EXPECT_EQ(color.choose_button, (Box{197, 65, 113, 35}));
  const auto& size = std::get<NumberRow>(large.rows[4]);
  EXPECT_EQ(size.text_box, (Box{36, 284, 150, 35}));  // (24, 189) 100 x 23
  EXPECT_EQ(std::get<CheckBoxRow>(large.rows[1]).box, (Box{36, 110, 498, 26}));
  EXPECT_EQ(std::get<ComboRow>(large.rows[2]).list, (Box{36, 174, 240, 35}));
}

TEST(DisplayScale, ReadsXftDpiFromTheResourceDatabase) {
  // The last Xft.dpi line wins and a fraction is cut to its whole part. Zero, a word, another key
  // or empty text give no value.
  EXPECT_EQ(xft_dpi_from_resources("Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n"), 144);
  EXPECT_EQ(xft_dpi_from_resources("Xft.dpi: 120.4"), 120);
  EXPECT_EQ(xft_dpi_from_resources("Xft.dpi:\t96\nXft.dpi:\t192\n"), 192);
  EXPECT_EQ(xft_dpi_from_resources("Xft.dpi:\t0\n"), std::nullopt);
  EXPECT_EQ(xft_dpi_from_resources("Xft.dpi:\tlarge\n"), std::nullopt);
  EXPECT_EQ(xft_dpi_from_resources("Xft.dpix:\t144\n"), std::nullopt);
  EXPECT_EQ(xft_dpi_from_resources(""), std::nullopt);
}

TEST(DialogStyle, TheFontAndPaddingsFollowTheScale) {
  EXPECT_NE(dialog_style_sheet(96).find("font-size: 12px;"), std::string::npos);
  const std::string large = dialog_style_sheet(144);
  // At 144 DPI the 12px font becomes 18px.
  EXPECT_NE(large.find("font-size: 18px;"), std::string::npos);
  EXPECT_NE(large.find("padding: 0 9px;"), std::string::npos);
  EXPECT_NE(large.find("min-height: 20px;"), std::string::npos);  // the check box, 19.5
}

}  // namespace
}  // namespace quarn::config_dialog
