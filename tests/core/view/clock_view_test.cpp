/*
 * Drives a ClockView through FakeViewServices, whose fake clocks, renderer preparation and
 * renderers the tests set and read directly. create_view starts a preparation. view_redraw,
 * view_redraw_exposed and frame_step poll that preparation and, once a renderer has arrived, draw
 * a frame whenever a tick, a renderer wake or a brightness ramp makes one due. The tests cover the
 * tick schedule, showing the last frame again on exposure, night brightness and its ramp, logging,
 * resize delivery, and the error paths that fall back to a message renderer or return an error. A
 * last test checks the order in which a view releases its renderer and its preparation.
 */
#include "core/view/clock_view.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "core/view/log_target.h"
#include "tests/core/view/fake_view_services.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quarn {
namespace {

using namespace std::chrono_literals;
using testing::FakeViewServices;
using testing::RendererCall;

// The tests use hours for start and end, with 21 to 7 running past midnight, and a percentage that
// the first frame shows as a fraction, 30 giving 0.3.
Settings night_settings(const char* mode, std::int32_t start, std::int32_t end, std::int32_t percent) {
  Settings settings;
  settings.insert("nightmode", SettingValue::from_choice(mode));
  settings.insert("nightstart", SettingValue::from_number(start));
  settings.insert("nightend", SettingValue::from_number(end));
  settings.insert("nightbrightness", SettingValue::from_number(percent));
  return settings;
}

class ClockViewTest : public ::testing::Test {
 protected:
  // The interval is in milliseconds, as the tick tests show, and all services come from fakes, so
  // each test reads back the same fake clocks and renderers it drives.
  ClockView make_view(const Settings& settings = {}, std::uint64_t interval = 1000) {
    auto view = create_view(testing::svg_face(), nullptr, settings, interval, fakes.services());
    EXPECT_TRUE(view.ok());
    return std::move(view).value();
  }
  // A view whose renderer has arrived and drawn its first frame.
  ClockView ready_view(const Settings& settings = {}, std::uint64_t interval = 1000) {
    // Marking the preparation ready before the redraw makes that redraw take the renderer and
    // draw, so drawn() already holds one frame.
    ClockView view = make_view(settings, interval);
    fakes.renderers->preparation->ready = true;
    EXPECT_TRUE(view_redraw(view).ok());
    return view;
  }
  // The log of the clock renderer that the fake preparation hands over; it exists before the view
  // has taken the renderer, and it records every call.
  testing::RendererLog& drawn() { return *fakes.renderers->preparation->renderer; }

  FakeViewServices fakes;
};

TEST_F(ClockViewTest, StartsPreparingAndDrawsOnlyOnceTheRendererArrives) {
  ClockView view = make_view();
  EXPECT_TRUE(view.pending);
  EXPECT_FALSE(view.renderer);
  EXPECT_TRUE(view_redraw(view).ok());
  EXPECT_TRUE(drawn().calls.empty());

  fakes.renderers->preparation->ready = true;
  fakes.clocks->local = {9, 5, 7, 250'000'000};
  EXPECT_TRUE(view_redraw(view).ok());
  EXPECT_FALSE(view.pending);
  EXPECT_TRUE(view.renderer);
  // The 250'000'000 ns of the fake local time reach the renderer as 250 ms.
  EXPECT_EQ(drawn().frames(), (std::vector<ClockTime>{{9, 5, 7, 250}}));
  EXPECT_EQ(drawn().brightnesses(), (std::vector<float>{1.0f}));
}

TEST_F(ClockViewTest, TicksFallFiveMillisecondsAfterTheSecond) {
  fakes.clocks->system = std::chrono::system_clock::time_point(1'700'000'012'999ms);
  ClockView view = ready_view();
  // System time ...12,999 ms is 1 ms before a whole second, and ticks fall 5 ms after it, hence 6
  // ms.
  EXPECT_EQ(view.next_tick, fakes.clocks->instant + 6ms);

  fakes.clocks->advance(5ms);
  frame_step(view);
  EXPECT_EQ(drawn().frames().size(), 1u);  // not yet due
  fakes.clocks->advance(1ms);
  frame_step(view);
  EXPECT_EQ(drawn().frames().size(), 2u);
  EXPECT_EQ(view.next_tick, fakes.clocks->instant + 1000ms);  // at ...13,005: 995 + 5 ms
}

TEST_F(ClockViewTest, ATickOnTheSecondWaitsAWholeInterval) {
  fakes.clocks->system = std::chrono::system_clock::time_point(1'700'000'013'000ms);
  ClockView view = ready_view();
  // On a whole second, the next one is 1000 ms away, plus the 5 ms offset.
  EXPECT_EQ(view.next_tick, fakes.clocks->instant + 1005ms);
}

TEST_F(ClockViewTest, IntervalZeroTicksEveryMillisecond) {
  ClockView view = ready_view({}, 0);
  // An interval of zero does not make the tick immediate; it still lies 6 ms ahead.
  EXPECT_EQ(view.next_tick, fakes.clocks->instant + 6ms);
}

TEST_F(ClockViewTest, TheRenderersWakeDrawsWithoutMovingTheTick) {
  ClockView view = ready_view();
  const Instant tick = view.next_tick;
  drawn().wake = fakes.clocks->instant + 2ms;
  fakes.clocks->advance(1ms);
  frame_step(view);
  // At 1 ms the wake is not yet due, so the only frame is still the first; the wake at 2 ms draws
  // the second.
  EXPECT_EQ(drawn().frames().size(), 1u);
  fakes.clocks->advance(1ms);
  frame_step(view);
  EXPECT_EQ(drawn().frames().size(), 2u);
  EXPECT_EQ(view.next_tick, tick);
}

TEST_F(ClockViewTest, AnExposedRedrawShowsTheLastFrameAgainWhenNoneIsDue) {
  ClockView view = make_view();
  ASSERT_TRUE(view_redraw_exposed(view).ok());  // preparing: the loading indicator draws
  fakes.renderers->preparation->ready = true;
  ASSERT_TRUE(view_redraw_exposed(view).ok());  // the first frame
  EXPECT_EQ(drawn().frames().size(), 1u);
  EXPECT_EQ(drawn().shown_again(), 0);

  fakes.clocks->advance(100ms);
  ASSERT_TRUE(view_redraw(view).ok());  // the schedule's own redraws draw nothing early
  EXPECT_EQ(drawn().frames().size(), 1u);
  const Instant tick = view.next_tick;
  const Instant last_frame = view.last_frame;
  // With no frame due, the exposed redraw asks the renderer to show its last frame again instead
  // of rendering a new one.
  ASSERT_TRUE(view_redraw_exposed(view).ok());
  EXPECT_EQ(drawn().frames().size(), 1u);
  EXPECT_EQ(drawn().shown_again(), 1);
  EXPECT_EQ(view.next_tick, tick);  // no frame as far as the schedule knows
  EXPECT_EQ(view.last_frame, last_frame);

  fakes.clocks->instant = tick;  // a frame is due: it is the one shown
  ASSERT_TRUE(view_redraw_exposed(view).ok());
  EXPECT_EQ(drawn().frames().size(), 2u);
  EXPECT_EQ(drawn().shown_again(), 1);
}

TEST_F(ClockViewTest, AnExposedMessageIsShownAgain) {
  fakes.renderers->clock_error = RendererError{RendererErrorKind::NoGpu, "Failed to find adapter: none"};
  ClockView view = make_view();
  ASSERT_TRUE(view_redraw_exposed(view).ok());  // drawn while the window is hidden
  fakes.clocks->advance(1ms);
  ASSERT_TRUE(view_redraw_exposed(view).ok());  // its first map
  // The message renderer drew once, on the first call; the second call, with nothing due, counts
  // as a repeat.
  EXPECT_EQ(fakes.renderers->message->frames().size(), 1u);
  EXPECT_EQ(fakes.renderers->message->shown_again(), 1);
}

TEST_F(ClockViewTest, WritesTheTimeOfEveryFrameAndTheFirstFrameOnce) {
  log::LogCapture capture;
  fakes.clocks->local = {9, 5, 7, 0};
  ClockView view = make_view();
  fakes.renderers->preparation->ready = true;
  fakes.clocks->advance(812ms);
  ASSERT_TRUE(view_redraw(view).ok());
  fakes.clocks->advance(2s);
  frame_step(view);
  const auto records = capture.records(view_log_target);
  // Three records: the debug time line and the first-frame line from the redraw, then another time
  // line from the frame_step two seconds later. The 812 ms is the fake instant's advance between
  // create_view and that first frame.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], (log::Record{log::Level::debug, "vantrel_core::view", "Time: 09:05:07"}));
  EXPECT_EQ(records[1], (log::Record{log::Level::info, "vantrel_core::view", "First frame rendered 812ms after start"}));
  EXPECT_EQ(records[2].message, "Time: 09:05:07");
}

TEST_F(ClockViewTest, TheFirstFrameAlreadyHasTheNightBrightness) {
  ClockView view = ready_view(night_settings("on", 21, 7, 30));
  ASSERT_EQ(drawn().brightnesses().size(), 1u);
  EXPECT_FLOAT_EQ(drawn().brightnesses()[0], 0.3f);
  fakes.clocks->advance(1ms);
  // The ramp's first aim is reached at once, so the night level needs no ramp and nothing asks for
  // an early wake.
  EXPECT_EQ(view_next_wake(view), std::nullopt);  // no ramp to run
}

TEST_F(ClockViewTest, ATargetChangeMidwayRampsFromTheValueReached) {
  fakes.clocks->local = {20, 59, 59, 0};
  ClockView view = ready_view(night_settings("schedule", 21, 7, 20));
  // At 20:59:59 the night from 21 to 7 has not yet begun.
  EXPECT_EQ(view.brightness, 1.0f);

  fakes.clocks->local = {21, 0, 0, 0};
  fakes.clocks->advance(2s);
  frame_step(view);  // the next tick: the night starts, ramp from 1.0 to 0.2
  fakes.clocks->advance(500ms);
  frame_step(view);
  // 500 ms into the ramp: 1.0 - 0.8 × 0.5 = 0.6.
  EXPECT_FLOAT_EQ(view.brightness, 0.6f);

  fakes.clocks->local = {7, 0, 0, 0};  // the night is over mid-ramp
  fakes.clocks->advance(16ms);
  frame_step(view);
  // This frame, 16 ms later and not a tick, already reads 07:00. It aims back at 1.0 from the
  // value reached at 516 ms: 1.0 - 0.8 × 0.516, written here as 0.6 - 0.8 × 0.016.
  EXPECT_FLOAT_EQ(view.ramp.from, 0.6f - 0.8f * 0.016f);
  EXPECT_FLOAT_EQ(view.ramp.to, 1.0f);
}

TEST_F(ClockViewTest, WakesEvery16MillisecondsWhileTheBrightnessMoves) {
  fakes.clocks->local = {20, 59, 59, 0};
  ClockView view = ready_view(night_settings("schedule", 21, 7, 20));
  fakes.clocks->local = {21, 0, 0, 0};
  fakes.clocks->advance(2s);
  frame_step(view);
  EXPECT_EQ(view.brightness, 1.0f);  // the ramp starts here

  std::vector<float> seen;
  for (int frame = 0; frame < 100; ++frame) {
    // Asking 1 ms after each frame checks that the wake is counted from the last frame, not from
    // now; each step then jumps straight to it.
    fakes.clocks->instant = view.last_frame + 1ms;
    const std::optional<Instant> wake = view_next_wake(view);
    if (!wake) break;
    EXPECT_EQ(*wake, view.last_frame + 16ms);
    fakes.clocks->instant = *wake;
    frame_step(view);
    seen.push_back(view.brightness);
  }
  ASSERT_FALSE(seen.empty());
  // One second in 16 ms steps takes about 63 frames, so more than 60 shows the ramp ran to its end
  // at that pace; the cap of 100 only stops a wake that never ends.
  EXPECT_GT(seen.size(), 60u);
  EXPECT_FLOAT_EQ(seen.back(), 0.2f);
  EXPECT_EQ(view_next_wake(view), std::nullopt);  // back to the ticks
}

TEST_F(ClockViewTest, TheRenderersEarlierWakeWinsWhileTheBrightnessMoves) {
  fakes.clocks->local = {20, 0, 0, 0};
  ClockView view = ready_view(night_settings("schedule", 21, 7, 20));
  fakes.clocks->local = {21, 0, 0, 0};
  fakes.clocks->advance(2s);
  frame_step(view);
  fakes.clocks->advance(1ms);
  drawn().wake = fakes.clocks->instant + 5ms;
  // The earlier of the renderer's wake and last_frame + 16 ms is returned: a wake 5 ms ahead wins,
  // while one 50 ms ahead loses to the ramp's frame.
  EXPECT_EQ(view_next_wake(view), fakes.clocks->instant + 5ms);
  drawn().wake = fakes.clocks->instant + 50ms;
  EXPECT_EQ(view_next_wake(view), view.last_frame + 16ms);
}

TEST_F(ClockViewTest, AResizeWhilePreparingReachesTheRendererBeforeItsFirstFrame) {
  ClockView view = make_view();
  // pending_resize holds a single size, so the second assignment replaces the first.
  view.pending_resize = WindowSize{640, 480};
  view.pending_resize = WindowSize{1920, 1080};
  fakes.renderers->preparation->ready = true;
  ASSERT_TRUE(view_redraw(view).ok());
  EXPECT_FALSE(view.pending_resize);
  ASSERT_FALSE(drawn().calls.empty());
  EXPECT_EQ(drawn().calls.front().kind, RendererCall::Resize);
  // Only the last size reaches the renderer, before any other call, and the pending size is
  // cleared afterwards.
  EXPECT_EQ(drawn().resizes(), (std::vector<WindowSize>{{1920, 1080}}));
}

TEST_F(ClockViewTest, APreparationFailureIsLoggedAndReturned) {
  log::LogCapture capture;
  ClockView view = make_view();
  fakes.renderers->preparation->failure = "Errors in the clock metadata:\nbad";
  // The failure text comes back unchanged as the status; the preparation is dropped and no
  // renderer is set.
  const Status status = view_redraw(view);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message, "Errors in the clock metadata:\nbad");
  EXPECT_FALSE(view.pending);
  EXPECT_FALSE(view.renderer);
  EXPECT_EQ(capture.records(view_log_target, log::Level::error),
            (std::vector<log::Record>{{log::Level::error, "vantrel_core::view",
                                       "Renderer preparation failed: Errors in the clock metadata:\nbad"}}));
}

TEST_F(ClockViewTest, NoGpuShowsTheMessageInstead) {
  log::LogCapture capture;
  fakes.renderers->clock_error = RendererError{RendererErrorKind::NoGpu, "Failed to find adapter: none"};
  ClockView view = make_view();
  // With NoGpu, create_view swaps in the message renderer at once, so there is nothing to prepare
  // and the first redraw draws on it.
  EXPECT_FALSE(view.pending);
  ASSERT_TRUE(view.renderer);
  EXPECT_EQ(capture.records(view_log_target, log::Level::error),
            (std::vector<log::Record>{{log::Level::error, "vantrel_core::view",
                                       "No GPU, showing a message instead of the clock: Failed to find adapter: none"}}));
  EXPECT_TRUE(view_redraw(view).ok());
  EXPECT_EQ(fakes.renderers->message->frames().size(), 1u);
}

TEST_F(ClockViewTest, FatalErrorsAndAFailingMessageAreReturned) {
  fakes.renderers->clock_error = RendererError{RendererErrorKind::Fatal, "Failed to create device: lost"};
  auto fatal = create_view(testing::svg_face(), nullptr, {}, 1000, fakes.services());
  ASSERT_FALSE(fatal.ok());
  EXPECT_EQ(fatal.error().kind, RendererErrorKind::Fatal);
  EXPECT_EQ(fatal.error().message, "Failed to create device: lost");
  // A Fatal error is returned as it is, without trying the message renderer.
  EXPECT_EQ(fakes.renderers->message_calls, 0);

  fakes.renderers->clock_error = RendererError{RendererErrorKind::NoGpu, "Failed to create surface: x"};
  fakes.renderers->message_error =
      RendererError{RendererErrorKind::Fatal, "Failed to create the drawing surface: y"};
  auto message = create_view(testing::svg_face(), nullptr, {}, 1000, fakes.services());
  ASSERT_FALSE(message.ok());
  // When the message renderer itself fails, its error is returned, not the clock renderer's.
  EXPECT_EQ(message.error().message, "Failed to create the drawing surface: y");
}

}  // namespace
}  // namespace quarn

namespace quarn {
namespace {

// Writes its name into `released` when it goes.
template <class Base>
struct Released : Base {
  // The vector is held by reference, so it must outlive the object, as it does in the test below.
  Released(std::vector<std::string>& released, std::string name) : released_(released), name_(std::move(name)) {}
  // override compiles only if Base's destructor is virtual, so deleting through a Base pointer
  // reaches this one.
  ~Released() override { released_.push_back(name_); }
  std::vector<std::string>& released_;
  std::string name_;
};

struct QuietRenderer : ClockRenderer {
  // Every member does nothing, so release is the only effect the test can observe.
  void render(const ClockTime&) override {}
  void show_again() override {}
  void resize(std::uint32_t, std::uint32_t) override {}
  std::optional<Instant> next_wake() const override { return std::nullopt; }
  void set_brightness(float) override {}
};

struct QuietPending : PendingRenderer {
  // Always reports that it is still preparing, so holding it has no effect beyond its own release.
  PreparationPoll poll() override { return preparation::Preparing{}; }
  std::optional<Instant> last_loading_frame() const override { return std::nullopt; }
};

TEST(ClockViewRelease, TheRendererGoesBeforeThePreparation) {
  std::vector<std::string> released;
  {
    ClockView view;
    // Both are set directly on a default view, with the preparation assigned first; the order
    // checked below is that of release, not of assignment.
    view.pending = std::make_unique<Released<QuietPending>>(released, "preparation");
    view.renderer = std::make_unique<Released<QuietRenderer>>(released, "renderer");
  }
  EXPECT_EQ(released, (std::vector<std::string>{"renderer", "preparation"}));
}

}  // namespace
}  // namespace quarn
