/*
 * Checks LoadingIndicator, which draws the loading logo fitted and centred over a fixed background
 * on a surface, at most once every 16 ms. A TestTarget stands in for the surface and shares a
 * TargetState with the test. Through it the test can withhold a texture and count presents, and a
 * clock lambda reads the fixture's now_, so the test controls time. Frames are read back from an
 * offscreen texture and compared with the logo rasterised on the CPU.
 */
#include "core/renderer/svg/loading/loading_indicator.h"

#include "assets/loading_logo.h"
#include "base/log.h"
#include "base/log_capture.h"
#include "core/renderer/gpu/process_events.h"
#include "core/renderer/gpu/quad.h"
#include "core/renderer/svg/loading/log_target.h"
#include "core/svg/raster/rasterize.h"
#include "tests/core/renderer/gpu/offscreen/drawing.h"

#include <future>
#include <memory>

namespace quarn::loading {
namespace {

using namespace std::chrono_literals;
using gpu::testing::Pixel;

constexpr auto format = WGPUTextureFormat::BGRA8Unorm;
// The background as an 8-bit target holds it.
constexpr Pixel background_pixel{2, 2, 3, 255};

// A texture standing in for the window surface, which can also have none to give.
struct TargetState {
  gpu::Texture texture;
  // When false, current_texture fails, as a surface with no texture to give would.
  bool available = true;
  int presented = 0;
};

class TestTarget final : public LoadingTarget {
 public:
  explicit TestTarget(std::shared_ptr<TargetState> state) : state_(std::move(state)) {}
  Result<gpu::Texture> current_texture() override {
    if (!state_->available) return fail("The surface has no texture");
    return state_->texture;
  }
  void present() override { ++state_->presented; }

 private:
  std::shared_ptr<TargetState> state_;
};

class LoadingIndicatorTest : public gpu::testing::GpuTest {
 protected:
  // The GPU finishes what the test submitted: a process that ends while lavapipe's
  // threads still draw can crash on its way out.
  void TearDown() override {
    if (gpu::testing::test_gpu() != nullptr) {
      EXPECT_TRUE(gpu::wait_for_queue(gpu().instance, gpu().queue).ok());
    }
  }

  // An indicator drawing into a target of width x height, on a clock the test moves.
  std::unique_ptr<LoadingIndicator> indicator(std::uint32_t width, std::uint32_t height) {
    pipelines_ = std::make_shared<const gpu::Pipelines>(gpu::create_pipelines(gpu().device, format));
    // An offscreen target cannot be 0 wide or high, so it has at least 1 pixel per side. The
    // indicator is still given the requested size, which lets a test ask for a zero width.
    target_.emplace(gpu::testing::make_target(gpu(), format, std::max(width, 1U), std::max(height, 1U)));
    state_->texture = target_->texture();
    return std::make_unique<LoadingIndicator>(gpu().device, gpu().queue, std::make_unique<TestTarget>(state_),
                                              pipelines_, width, height, [this] { return now_; });
  }
  gpu::Image frame() { return gpu::testing::read(gpu(), *target_); }

  Instant now_{std::chrono::seconds(1000)};
  std::shared_ptr<TargetState> state_ = std::make_shared<TargetState>();

 private:
  gpu::SharedPipelines pipelines_;
  std::optional<gpu::OffscreenTarget> target_;
};

// The raster pixel drawn over the background with the premultiplied over blend.
Pixel over_background(std::span<const std::uint8_t, 4> source) {
  Pixel result;
  for (std::size_t i = 0; i < 4; ++i) {
    const double behind = i == 3 ? 255 : background_pixel[i];
    // Premultiplied over: the result is source + (1 − source alpha) × behind, with the background
    // opaque (alpha 255) and rounded by adding 0.5.
    result[i] = static_cast<std::uint8_t>(source[i] + (255 - source[3]) / 255.0 * behind + 0.5);
  }
  return result;
}

TEST_F(LoadingIndicatorTest, DrawsTheLogoFittedAndCentredOverTheBackground) {
  // A 1080 square in a 1920 x 1080 target spans 1080 / 1920 = 0.5625 of the half-width each side
  // of centre and the full height.
  EXPECT_EQ(gpu::quad_vertices(1080, 1080, 1920, 1080)[0].position, (std::array<float, 3>{-0.5625F, -1, 0}));
  EXPECT_EQ(gpu::quad_vertices(1080, 1080, 1920, 1080)[2].position, (std::array<float, 3>{0.5625F, 1, 0}));

  auto loading = indicator(1920, 1080);
  const Instant start = now_;
  for (const auto elapsed : {0ms, 850ms}) {
    now_ = start + elapsed;
    log::LogCapture capture;
    loading->draw_loading_frame();
    EXPECT_EQ(capture.records(loading::log_target),
              (std::vector<log::Record>{{log::Level::debug, std::string(loading::log_target),
                                         "Loading indicator frame presented"}}));
    EXPECT_EQ(loading->last_frame(), now_);

    auto logo = raster::rasterize_fit(logo_text(loading_logo_text(), ring_angle(elapsed)), 1920, 1080);
    ASSERT_TRUE(logo.ok()) << logo.error().message;
    // The logo fits the 1080 height, so it is 1080 square and starts at x = (1920 − 1080) / 2 =
    // 420.
    ASSERT_EQ(logo->width(), 1080U);
    ASSERT_EQ(logo->height(), 1080U);
    const gpu::Image image = frame();
    int differing = 0;
    // Every 7th row and 5th column is sampled, with a tolerance of 2 per channel for GPU rounding.
    for (std::uint32_t y = 1; y < 1080; y += 7) {
      for (std::uint32_t x = 0; x < 1920; x += 5) {
        const bool inside = x >= 420 && x < 1500;
        const Pixel expected = inside ? over_background(logo->pixel(x - 420, y)) : background_pixel;
        if (!gpu::testing::pixel_near(image, x, y, expected, 2)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << "after " << elapsed.count() << " ms";
  }
  // Both frames, one at rest and one mid-turn, were presented.
  EXPECT_EQ(state_->presented, 2);
}

TEST_F(LoadingIndicatorTest, DrawsAtMostOneFrameEverySixteenMilliseconds) {
  auto loading = indicator(64, 64);
  const Instant start = now_;
  std::vector<Instant> drawn;
  for (const auto at : {0ms, 5ms, 10ms, 15ms, 20ms}) {
    now_ = start + at;
    const int before = state_->presented;
    loading->draw_loading_frame();
    if (state_->presented > before) drawn.push_back(now_);
  }
  // 5, 10 and 15 ms are under 16 ms since the frame at 0, so only 0 and 20 ms draw.
  EXPECT_EQ(drawn, (std::vector<Instant>{start, start + 20ms}));
  EXPECT_EQ(loading->last_frame(), start + 20ms);
}

TEST_F(LoadingIndicatorTest, SkipsAFrameSilentlyWhileTheSurfaceHasNoTexture) {
  auto loading = indicator(64, 64);
  state_->available = false;
  log::LogCapture capture;
  loading->draw_loading_frame();
  EXPECT_EQ(state_->presented, 0);
  // A skipped frame leaves last_frame unset, so the frame 1 ms later is still due and draws.
  EXPECT_EQ(loading->last_frame(), std::nullopt);
  EXPECT_TRUE(capture.records(loading::log_target).empty());

  state_->available = true;
  now_ += 1ms;
  loading->draw_loading_frame();
  EXPECT_EQ(state_->presented, 1);
}

TEST_F(LoadingIndicatorTest, ALogoThatCannotBeDrawnSkipsTheFrameWithOneWarning) {
  // A zero width makes rasterising the logo fail.
  auto loading = indicator(0, 64);
  log::LogCapture capture;
  const Instant start = now_;
  for (const auto at : {0ms, 16ms, 32ms}) {
    now_ = start + at;
    loading->draw_loading_frame();
  }
  EXPECT_EQ(state_->presented, 0);
  // last_frame moves on with each attempt even though nothing is presented, so failed frames are
  // still spaced 16 ms apart. Only one warning is logged for the three failures.
  EXPECT_EQ(loading->last_frame(), start + 32ms);
  EXPECT_EQ(capture.records(loading::log_target, log::Level::warn),
            (std::vector<log::Record>{{log::Level::warn, std::string(loading::log_target),
                                       "Loading indicator frame skipped: Failed to create pixmap"}}));
}

// A white picture standing in for the logo drawn ahead.
std::future<Result<raster::Pixmap>> white_ahead(std::uint32_t width, std::uint32_t height) {
  // A 48 x 48 picture fits the 64 x 48 target at full height, centred between x = 8 and 56.
  std::optional<raster::Pixmap> white = raster::Pixmap::make(width, height);
  std::ranges::fill(white->rgba(), 255);
  std::promise<Result<raster::Pixmap>> made;
  made.set_value(std::move(*white));
  return made.get_future();
}

TEST_F(LoadingIndicatorTest, TheRestingLogoDrawnAheadIsTakenByTheNextFrameAtRestOnly) {
  auto loading = indicator(64, 48);
  const Instant start = now_;
  loading->use_resting_logo(white_ahead(48, 48));
  loading->draw_loading_frame();
  EXPECT_TRUE(gpu::testing::pixel_near(frame(), 32, 24, Pixel{255, 255, 255, 255}, 2));
  // (4, 24) lies left of the 48-wide logo at x = 8, so it shows the background.
  EXPECT_TRUE(gpu::testing::pixel_near(frame(), 4, 24, background_pixel, 2));

  // Taken once: the next frame at rest draws the logo itself.
  auto logo = resting_logo(64, 48);
  ASSERT_TRUE(logo.ok()) << logo.error().message;
  EXPECT_EQ(*logo, *raster::rasterize_fit(logo_text(loading_logo_text(), 0.0f), 64, 48));
  ASSERT_NE(over_background(logo->pixel(24, 24)), (Pixel{255, 255, 255, 255}));
  now_ = start + 20ms;
  loading->draw_loading_frame();
  // Target pixel (32, 24) is logo pixel (24, 24) after the 8-pixel offset.
  EXPECT_TRUE(gpu::testing::pixel_near(frame(), 32, 24, over_background(logo->pixel(24, 24)), 2));

  // A frame whose rings turn never takes it.
  now_ = start + 850ms;
  loading->use_resting_logo(white_ahead(48, 48));
  // At 850 ms the rings are turning, so the picture drawn ahead is left unused and the turned logo
  // is drawn.
  loading->draw_loading_frame();
  auto turned = raster::rasterize_fit(logo_text(loading_logo_text(), ring_angle(850ms)), 64, 48);
  ASSERT_TRUE(turned.ok());
  EXPECT_TRUE(gpu::testing::pixel_near(frame(), 32, 24, over_background(turned->pixel(24, 24)), 2));
  // One present for each of the three frames drawn.
  EXPECT_EQ(state_->presented, 3);
}

}  // namespace
}  // namespace quarn::loading
