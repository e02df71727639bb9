// The SVG renderer drawing a small face offscreen on lavapipe: looks replaced at once
// or through a crossfade, resizes, the dim pass.

#include "base/log.h"
#include "base/log_capture.h"
#include "core/renderer/gpu/commands.h"
#include "core/renderer/svg/log_target.h"
#include "tests/core/renderer/svg/offscreen/held_workers.h"
#include "tests/core/renderer/svg/offscreen/renderer_harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace quarn::testing {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t width = 800;
constexpr std::uint32_t height = 600;

// A face of 100 x 100 units over the whole box: a blue square whose top half is
// covered by a red band while `$second < 30`, and a white hand turning by the second.
std::string banded_face(std::string_view show_attributes, std::string_view root_attributes = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<metadata><vantrel {}>
<rotate id="hand" value="$second * 6"/>
<show id="red" value="$second &lt; 30" {}/>
</vantrel></metadata>
<rect id="back" x="0" y="0" width="100" height="100" fill="#0000ff"/>
<rect id="red" x="0" y="0" width="100" height="50" fill="#ff0000"/>
<g id="hand"><rect x="48" y="52" width="4" height="40" fill="#ffffff"/></g>
</svg>
)",
                     root_attributes, show_attributes);
}

// In an 800 x 600 window the box is 720 x 540 and the square 540 x 540 at (130, 30):
// a point in the red band and one in the blue half away from the hand.
constexpr std::uint32_t band_x = 238;
constexpr std::uint32_t band_y = 165;

bool is_red(const gpu::Image& image) {
  const auto pixel = image.pixel(band_x, band_y);
  return pixel[0] > 240 && pixel[1] < 15 && pixel[2] < 15;
}
bool is_blue(const gpu::Image& image) {
  const auto pixel = image.pixel(band_x, band_y);
  return pixel[0] < 15 && pixel[1] < 15 && pixel[2] > 240;
}

constexpr ClockTime early{10, 0, 10, 0};  // the band shows
constexpr ClockTime late{10, 0, 40, 0};   // the band is hidden

struct Fixture {
  ManualClock clock;
  HeldWorkers workers;  // start at once until the test holds them
  std::optional<OffscreenRenderer> offscreen;
  SvgRenderer& renderer() { return *offscreen->renderer; }
};

std::unique_ptr<Fixture> ready(std::string_view text) {
  auto fixture = std::make_unique<Fixture>();
  fixture->offscreen = ready_renderer(text, width, height, fixture->clock, test_settings(), {},
                                      fixture->workers.spawns());
  if (!fixture->offscreen) return nullptr;
  return fixture;
}

// Renders at `time` until the new-style worker has been started and its result taken in.
::testing::AssertionResult take_in_new_look(SvgRenderer& renderer, const ClockTime& time) {
  renderer.render(time);
  if (!renderer.style_worker_running()) return ::testing::AssertionFailure() << "no new-style worker started";
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (renderer.style_worker_running()) {
    if (std::chrono::steady_clock::now() > deadline) return ::testing::AssertionFailure() << "no new look";
    std::this_thread::sleep_for(5ms);
    renderer.render(time);
  }
  return ::testing::AssertionSuccess();
}

TEST(SvgRenderer, AFadingRuleCrossfadesOverItsDurationWhileTheOldLookKeepsMoving) {
  auto fixture = ready(banded_face("fade=\"800\""));
  ASSERT_NE(fixture, nullptr);
  SvgRenderer& renderer = fixture->renderer();
  ASSERT_TRUE(settle(renderer, early, fixture->clock));
  EXPECT_TRUE(is_red(read_frame(*fixture->offscreen)));
  EXPECT_FALSE(renderer.next_wake().has_value()) << "nothing animates before the change";

  ASSERT_TRUE(take_in_new_look(renderer, late));
  ASSERT_TRUE(renderer.crossfading());
  EXPECT_EQ(renderer.crossfade_duration(), FadeDuration(800));
  EXPECT_EQ(renderer.next_wake(), fixture->clock.now() + 16ms);

  // Halfway: both looks at half their weight, the hand of the old look at the new time.
  fixture->clock.advance(400ms);
  renderer.render(late);
  const gpu::Image halfway = read_frame(*fixture->offscreen);
  const auto mixed = halfway.pixel(band_x, band_y);
  EXPECT_NEAR(mixed[0], 128, 8);
  EXPECT_NEAR(mixed[2], 128, 8);
  EXPECT_TRUE(renderer.crossfading());
  EXPECT_EQ(renderer.next_wake(), fixture->clock.now() + 16ms);

  // The frame after the end shows the new look alone.
  fixture->clock.advance(400ms);
  renderer.render(late);
  EXPECT_FALSE(renderer.crossfading());
  EXPECT_TRUE(is_blue(read_frame(*fixture->offscreen)));
  EXPECT_FALSE(renderer.next_wake().has_value());
}

TEST(SvgRenderer, TheOldLookOfACrossfadeIsDrawnAtTheFrameTime) {
  auto fixture = ready(banded_face("fade=\"800\""));
  ASSERT_NE(fixture, nullptr);
  SvgRenderer& renderer = fixture->renderer();
  ASSERT_TRUE(settle(renderer, early, fixture->clock));
  ASSERT_TRUE(take_in_new_look(renderer, late));
  ASSERT_TRUE(renderer.crossfading());
  // The hand points down at 0 s and up at 30 s. At 10:00:30 both looks show it
  // pointing up over where the old look's red band lies: white, unless the old look
  // were still drawn at 10:00:40.
  renderer.render({10, 0, 30, 0});
  const gpu::Image frame = read_frame(*fixture->offscreen);
  // The hand's middle lies 22 units of 5.4 pixels from the square's centre (400, 300).
  const auto down = frame.pixel(400, 300 - 119);
  EXPECT_GT(down[1], 240) << "the hand is not where the frame's time puts it";
}

TEST(SvgRenderer, ARuleWithoutAFadeSwapsAtOnce) {
  auto fixture = ready(banded_face(""));
  ASSERT_NE(fixture, nullptr);
  SvgRenderer& renderer = fixture->renderer();
  ASSERT_TRUE(settle(renderer, early, fixture->clock));
  ASSERT_TRUE(take_in_new_look(renderer, late));
  EXPECT_FALSE(renderer.crossfading());
  EXPECT_TRUE(is_blue(read_frame(*fixture->offscreen)));
}

TEST(SvgRenderer, ANewLookOfAnotherClockSizeSwapsAtOnce) {
  auto fixture = ready(banded_face("fade=\"800\"", "size=\"if($second &lt; 30, 90, 60)\""));
  ASSERT_NE(fixture, nullptr);
  SvgRenderer& renderer = fixture->renderer();
  ASSERT_TRUE(settle(renderer, early, fixture->clock));
  const raster::PixelSize before = renderer.clock_size();
  ASSERT_TRUE(take_in_new_look(renderer, late));
  EXPECT_FALSE(renderer.crossfading());
  EXPECT_NE(renderer.clock_size(), before);
}

TEST(SvgRenderer, AResizePreparesAgainAndTheNextFrameDrawsTheLookAgain) {
  auto fixture = ready(banded_face("fade=\"800\""));
  ASSERT_NE(fixture, nullptr);
  SvgRenderer& renderer = fixture->renderer();
  ASSERT_TRUE(settle(renderer, early, fixture->clock));
  const raster::PixelSize before = renderer.clock_size();

  log::LogCapture capture;
  fixture->workers.hold();
  renderer.resize(1024, 768);
  EXPECT_EQ(renderer.surface_configuration().width, 1024u);
  EXPECT_EQ(renderer.surface_configuration().height, 768u);
  EXPECT_NE(renderer.clock_size(), before);
  EXPECT_TRUE(renderer.background_pending());
  renderer.render(early);
  const auto records = capture.records(svg_renderer_log_target);
  EXPECT_TRUE(std::ranges::any_of(records, [](const log::Record& record) {
    return record.message == "The style of the clock changed, drawing it again";
  }));
  // Both workers started for the new size and wait for the test: the box is 90 % of
  // the window.
  EXPECT_TRUE(renderer.style_worker_running());
  EXPECT_TRUE(renderer.background_worker_running());
  EXPECT_EQ(fixture->workers.held_styles(), 1u);
  EXPECT_EQ(fixture->workers.held_backgrounds(), (std::vector<raster::PixelSize>{{922, 691}}));
  fixture->workers.let_go();
  ASSERT_TRUE(settle(renderer, early, fixture->clock));
  // The square, 768 * 0.9 = 691 pixels, centred: the band at a quarter of its height.
  const gpu::Image frame = read_frame(*fixture->offscreen);
  EXPECT_EQ(frame.width, 1024u);
  const auto band = frame.pixel(512 - 200, 384 - 691 / 4);
  EXPECT_GT(band[0], 240);
  EXPECT_LT(band[2], 15);
}

TEST(SvgRenderer, AResizeToTheSameSizeIsSkippedAndAZeroSideIgnored) {
  auto fixture = ready(banded_face(""));
  ASSERT_NE(fixture, nullptr);
  SvgRenderer& renderer = fixture->renderer();
  ASSERT_TRUE(settle(renderer, early, fixture->clock));
  log::LogCapture capture;
  renderer.resize(800, 600);
  renderer.resize(0, 600);
  renderer.resize(800, 0);
  const std::vector<log::Record> expected{
      {log::Level::debug, std::string(svg_renderer_log_target), "Resize to unchanged size 800x600 - skipped"}};
  EXPECT_EQ(capture.records(), expected);
  EXPECT_FALSE(renderer.background_pending());
  EXPECT_EQ(renderer.surface_configuration().width, 800u);
}

TEST(SvgRenderer, ABrightnessBelowOneDarkensTheFrameAndOneDrawsNoDimPass) {
  auto fixture = ready(banded_face(""));
  ASSERT_NE(fixture, nullptr);
  SvgRenderer& renderer = fixture->renderer();
  ASSERT_TRUE(settle(renderer, early, fixture->clock));
  EXPECT_FALSE(renderer.has_dim_pipeline());

  renderer.set_brightness(0.3f);
  EXPECT_TRUE(renderer.has_dim_pipeline());
  renderer.render(early);
  const auto dimmed = read_frame(*fixture->offscreen).pixel(band_x, band_y);
  EXPECT_NEAR(dimmed[0], 255 * 0.3, 2);
  EXPECT_EQ(dimmed[3], 255);

  renderer.set_brightness(1);
  EXPECT_TRUE(renderer.has_dim_pipeline());
  renderer.render(early);
  EXPECT_TRUE(is_red(read_frame(*fixture->offscreen)));
}

TEST(SvgRenderer, AFrameWithoutATextureDrawsNothingAndStillTakesWorkersIn) {
  auto fixture = ready(banded_face(""));
  ASSERT_NE(fixture, nullptr);
  SvgRenderer& renderer = fixture->renderer();
  OffscreenFrameTarget& target = *fixture->offscreen->target;
  const unsigned presented = target.presented();
  fixture->workers.hold();
  target.refuse_next_texture();
  renderer.render(early);
  EXPECT_EQ(target.presented(), presented);
  EXPECT_TRUE(renderer.background_worker_running()) << "the full-size background starts all the same";
  EXPECT_EQ(fixture->workers.held_backgrounds().size(), 1u);

  // The background is done before the next frame, which has no texture either. (A new
  // look may have been started too, as the first look was taken at the time of day;
  // it stays held.)
  fixture->workers.finish_backgrounds();
  target.refuse_next_texture();
  log::LogCapture capture;
  renderer.render(early);
  EXPECT_EQ(target.presented(), presented);
  EXPECT_FALSE(renderer.background_worker_running()) << "the full-size background is taken in all the same";
  EXPECT_TRUE(std::ranges::any_of(capture.records(svg_renderer_log_target), [](const log::Record& record) {
    return record.message.starts_with("Full size background ready");
  }));

  renderer.render(early);
  EXPECT_EQ(target.presented(), presented + 1);
  fixture->workers.let_go();
  ASSERT_TRUE(settle(renderer, early, fixture->clock));
  EXPECT_TRUE(is_red(read_frame(*fixture->offscreen)));
}

// What the window system does to a window it covered: its picture is gone.
void lose_picture(OffscreenRenderer& offscreen) {
  const gpu::GpuDevice& gpu = device_of(offscreen);
  Result<gpu::Texture> texture = offscreen.target->current_texture();
  ASSERT_TRUE(texture.ok());
  const gpu::CommandEncoder encoder = gpu::create_command_encoder(gpu.device, "Lost Picture");
  const gpu::TextureView view = gpu::TextureView::adopt(wgpuTextureCreateView(texture->get(), nullptr));
  const gpu::RenderPass pass = gpu::begin_render_pass(encoder, "Lost Picture", view, WGPUColor{0, 1, 0, 1});
  wgpuRenderPassEncoderEnd(pass.get());
  gpu::submit(gpu.queue, encoder);
}

TEST(SvgRenderer, ShowingAgainPutsTheLastFrameBackAsItWas) {
  auto fixture = ready(banded_face(""));
  ASSERT_NE(fixture, nullptr);
  SvgRenderer& renderer = fixture->renderer();
  OffscreenRenderer& offscreen = *fixture->offscreen;
  ASSERT_TRUE(settle(renderer, early, fixture->clock));
  renderer.set_brightness(0.5f);
  renderer.render(early);
  const gpu::Image shown = read_frame(offscreen);
  const unsigned presented = offscreen.target->presented();

  lose_picture(offscreen);
  ASSERT_FALSE(read_frame(offscreen).rgba == shown.rgba);
  renderer.show_again();
  EXPECT_EQ(offscreen.target->presented(), presented + 1);
  EXPECT_TRUE(read_frame(offscreen).rgba == shown.rgba);

  // Without a frame kept at the window's size, the last frame's time is drawn whole:
  // the dimmed red band at its place in the smaller window.
  renderer.resize(width / 2, height / 2);
  lose_picture(offscreen);
  renderer.show_again();
  EXPECT_EQ(offscreen.target->presented(), presented + 2);
  const auto band = read_frame(offscreen).pixel(band_x / 2, band_y / 2);
  EXPECT_NEAR(band[0], 255 * 0.5, 3);
  EXPECT_LT(band[1], 15);
  EXPECT_LT(band[2], 15);
}

}  // namespace
}  // namespace quarn::testing
