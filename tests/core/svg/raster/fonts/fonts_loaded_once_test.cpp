/*
 * Tests that system fonts load lazily and once. A drawing without text logs nothing on
 * raster::log_target. Two threads that need text, one rasterizing and one only parsing, plus a
 * later parse, leave a single debug record with the face count.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/log.h"
#include "base/log_capture.h"
#include "core/svg/raster/log_target.h"
#include "core/svg/raster/rasterize.h"
#include "tests/core/svg/raster/text_library_leaks.h"

namespace quarn::raster {
namespace {

constexpr std::string_view plain =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20'/></svg>";
constexpr std::string_view with_text =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><text y='15'>Hi</text></svg>";

TEST(FontsLoadedOnceTest, TheFirstDrawingWithTextLoadsTheFontsOnceForAllThreads) {
  log::LogCapture capture;
  ASSERT_TRUE(rasterize_fit(plain, 40, 20).ok());
  // No record yet shows that a drawing without text does not load the fonts.
  EXPECT_TRUE(capture.records(raster::log_target).empty());

  std::thread first([] { EXPECT_TRUE(rasterize_fit(with_text, 40, 20).ok()); });
  std::thread second([] { EXPECT_TRUE(parse_drawing(with_text).ok()); });
  first.join();
  second.join();
  EXPECT_TRUE(parse_drawing(with_text).ok());

  const std::vector<log::Record> records = capture.records(raster::log_target);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, log::Level::debug);
  EXPECT_EQ(records[0].message, fmt::format("Loaded system fonts: {} faces", system_fonts()->face_count()));
  EXPECT_GT(system_fonts()->face_count(), 0u);
}

}  // namespace
}  // namespace quarn::raster
