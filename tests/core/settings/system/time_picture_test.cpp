/*
 * Tests time_format_of_picture: a picture using a 12-hour conversion such as %r, %I, %l or %p,
 * with any flag, width or E/O modifier, gives 12 hours. Anything else gives 24 hours, including
 * literal text, an escaped %% and an empty or cut-off picture.
 */
#include "core/settings/system/time_picture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quarn {
namespace {

TEST(TimeFormatOfPicture, TwelveHourConversions) {
  for (const std::string_view picture :
       {"%r", "%I:%M:%S %p", "%l:%M %P", "%OI:%M", "%-I:%M", "%_2I", "%H %p", "%EI", "%^p"}) {
    EXPECT_EQ(time_format_of_picture(picture), TimeFormat::Hours12) << picture;
  }
}

TEST(TimeFormatOfPicture, TwentyFourHourAndLiteralText) {
  for (const std::string_view picture :
       {"%H:%M:%S", "%T", "%OH:%OM", "%k.%M", "", "%", "%%p", "%%I", "hh:mm tt", "Ip %E", "%R"}) {
    EXPECT_EQ(time_format_of_picture(picture), TimeFormat::Hours24) << picture;
  }
}

}  // namespace
}  // namespace quarn
