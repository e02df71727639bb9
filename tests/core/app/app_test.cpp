/*
 * Drives App through fakes: FakeLoop records the windows it creates, exit requests and wake times,
 * FakeWindow counts show and redraw requests, and FakeViewServices stands in for renderers, clocks
 * and the renderer's preparation. Each test makes an App, usually calls on_resumed to create the
 * window and start preparing the renderer, then feeds window events or idle callbacks and checks
 * what the loop and window were asked and what the app logged. The window is made hidden and shown
 * once, after the first successful redraw or by the idle callback after three seconds. Input ends
 * the run unless exit_on_input is false, as for a preview.
 */
#include "core/app/app.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "core/app/log_target.h"
#include "core/app/window_failure.h"
#include "tests/core/view/fake_view_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace quarn {
namespace {

using namespace std::chrono_literals;
namespace we = window_event;

// Reports a fixed 800 by 600 inner size; the counters let tests see how often the app showed the
// window or asked for a redraw.
class FakeWindow final : public AppWindow {
 public:
  Result<NativeWindowHandle> native_window_handle() const override { return NativeWindowHandle{42}; }
  NativeDisplayHandle native_display_handle() const override { return {}; }
  WindowSize inner_size() const override { return {800, 600}; }
  void set_visible() override { ++shows; }
  void set_borderless_full_screen() override { full_screen = true; }
  void request_redraw() override { ++redraw_requests; }

  int shows = 0;
  bool full_screen = false;
  int redraw_requests = 0;
};

// Keeps the last wake time and every window's attributes; each create_window succeeds with a new
// FakeWindow that the loop also holds, so tests can reach it after the app lets it go.
class FakeLoop final : public LoopControl {
 public:
  void exit() override { ++exits; }
  void wait_until(Instant when) override { wait = when; }
  Result<SharedAppWindow> create_window(const WindowAttributes& attributes) override {
    created.push_back(attributes);
    window = std::make_shared<FakeWindow>();
    return SharedAppWindow(window);
  }

  int exits = 0;
  std::optional<Instant> wait;
  std::vector<WindowAttributes> created;
  // Shared with the app, so its use count tells whether the app still holds the window.
  std::shared_ptr<FakeWindow> window;
};

class AppTest : public ::testing::Test {
 protected:
  // Builds the app from the test SVG face with a 1000 ms interval and the fake services, without
  // resuming it.
  App make_app(bool exit_on_input = true) {
    App app = create_app(testing::svg_face(), 1000, fakes.services());
    app.exit_on_input = exit_on_input;
    return app;
  }
  // An app whose view has its renderer.
  App running_app(bool exit_on_input = true) {
    // Ready before resuming lets the first redraw finish the preparation, so the view has its
    // renderer and the window is shown.
    fakes.renderers->preparation->ready = true;
    App app = make_app(exit_on_input);
    app.on_resumed(loop);
    capture.clear();  // the tests look at what the events write
    return app;
  }
  // Only the app target's messages, without the view's records.
  std::vector<std::string> app_messages() const {
    std::vector<std::string> out;
    for (const log::Record& record : capture.records(app_log_target)) out.push_back(record.message);
    return out;
  }

  testing::FakeViewServices fakes;
  FakeLoop loop;
  log::LogCapture capture;
};

TEST_F(AppTest, ResumingMakesOneHiddenWindowAndShowsItAfterTheFirstFrame) {
  App app = make_app();
  app.full_screen = true;
  app.on_resumed(loop);
  // The second resume is ignored: still one window and one clock renderer creation.
  app.on_resumed(loop);
  ASSERT_EQ(loop.created.size(), 1u);
  EXPECT_EQ(fakes.renderers->clock_calls, 1);
  const WindowAttributes& attributes = loop.created[0];
  EXPECT_EQ(attributes.title, "Vantrel");
  EXPECT_FALSE(attributes.visible);
  EXPECT_EQ(attributes.inner_size, (WindowSize{800, 600}));
  EXPECT_TRUE(attributes.decorations);
  EXPECT_FALSE(attributes.parent);
  // full_screen set before resuming is applied to the created window.
  EXPECT_TRUE(loop.window->full_screen);
  // The first redraw only polled the preparation, which succeeded: shown at once.
  EXPECT_EQ(loop.window->shows, 1);
  EXPECT_EQ(loop.window->redraw_requests, 1);
  EXPECT_EQ(loop.exits, 0);
}

TEST_F(AppTest, APreviewWindowIsABorderlessChildAtTheHostsSize) {
  App app = make_app(false);
  // A parent window yields a child at the host's 320 by 240 without decorations, and full_screen
  // is not applied.
  app.parent_window = ParentWindow{{0x3a00007}, 320, 240};
  app.on_resumed(loop);
  ASSERT_EQ(loop.created.size(), 1u);
  EXPECT_EQ(loop.created[0].parent->window, 0x3a00007u);
  EXPECT_EQ(loop.created[0].inner_size, (WindowSize{320, 240}));
  EXPECT_FALSE(loop.created[0].decorations);
  EXPECT_FALSE(loop.window->full_screen);
}

TEST_F(AppTest, AFailedRendererCreationLogsOnceAndLeavesNoWindow) {
  fakes.renderers->clock_error = RendererError{RendererErrorKind::Fatal, "Errors in the clock metadata:\nx"};
  App app = make_app();
  app.on_resumed(loop);
  // The failure asks the loop to exit once, and the app keeps neither window nor view.
  EXPECT_EQ(loop.exits, 1);
  EXPECT_FALSE(app.window());
  EXPECT_FALSE(app.view());
  EXPECT_EQ(loop.window.use_count(), 1);  // only the test holds the window now
  EXPECT_EQ(loop.window->shows, 0);
  EXPECT_EQ(capture.records(app_log_target, log::Level::error),
            (std::vector<log::Record>{{log::Level::error, "vantrel_core::app",
                                       "Renderer creation failed: Errors in the clock metadata:\nx"}}));
  // A later idle callback makes no new window.
  app.on_about_to_wait(loop);
  EXPECT_EQ(loop.created.size(), 1u);
}

TEST_F(AppTest, AHiddenWindowIsShownByTheIdleCallbackAfterThreeSeconds) {
  App app = make_app();
  fakes.renderers->preparation->failure = "not yet";
  app.on_resumed(loop);  // the first redraw fails: not shown, the loop is asked to exit
  EXPECT_EQ(loop.window->shows, 0);
  EXPECT_EQ(loop.exits, 1);

  // Exactly three seconds on the fake clock is not enough; the loop is set to wake again 100 ms
  // later.
  fakes.clocks->advance(3s);
  app.on_about_to_wait(loop);
  EXPECT_EQ(loop.window->shows, 0);  // 3 s exactly is not enough
  EXPECT_EQ(loop.wait, fakes.clocks->instant + 100ms);
  // One nanosecond past three seconds shows the window.
  fakes.clocks->advance(1ns);
  app.on_about_to_wait(loop);
  EXPECT_EQ(loop.window->shows, 1);
  // Further idle calls and show_window_once keep the count at one: the window is shown only once.
  app.on_about_to_wait(loop);
  app.show_window_once();
  EXPECT_EQ(loop.window->shows, 1);
}

TEST_F(AppTest, KeysEndTheRunUnlessSynthetic) {
  App app = running_app();
  // The second field true marks the key synthetic, and it is ignored even though pressed.
  app.on_window_event(loop, we::Keyboard{true, true});
  EXPECT_EQ(loop.exits, 0);
  app.on_window_event(loop, we::Keyboard{false, false});  // a release alone
  EXPECT_EQ(loop.exits, 1);
  app.on_window_event(loop, we::Keyboard{true, false});
  EXPECT_EQ(loop.exits, 2);  // every input asks again
  EXPECT_EQ(app_messages(), (std::vector<std::string>{"Exiting: key pressed", "Exiting: key pressed"}));
}

TEST_F(AppTest, TheCursorMayMoveTenPixelsFromItsFirstPosition) {
  App app = running_app();
  app.on_window_event(loop, we::CursorMoved{100.0, 100.0});
  // Distance counts from the first position at 100,100: an offset of 6,8 and one of 10,0 are both
  // exactly 10 and do not end the run; 10.001 does.
  app.on_window_event(loop, we::CursorMoved{106.0, 108.0});  // exactly 10.0
  app.on_window_event(loop, we::CursorMoved{110.0, 100.0});
  EXPECT_EQ(loop.exits, 0);
  app.on_window_event(loop, we::CursorMoved{110.001, 100.0});
  EXPECT_EQ(loop.exits, 1);
  EXPECT_EQ(app_messages(), std::vector<std::string>{"Exiting: mouse moved"});
}

TEST_F(AppTest, ASlowDriftIsMeasuredFromTheFirstPosition) {
  App app = running_app();
  // Eleven one-pixel moves reach 10 from the first position at 0,0; the reference point never
  // moves, so 10.5 ends the run.
  for (int step = 0; step <= 10; ++step) app.on_window_event(loop, we::CursorMoved{step * 1.0, 0.0});
  EXPECT_EQ(loop.exits, 0);
  app.on_window_event(loop, we::CursorMoved{10.5, 0.0});
  EXPECT_EQ(loop.exits, 1);
}

TEST_F(AppTest, ButtonsWheelsAndTouchesEndTheRun) {
  App app = running_app();
  app.on_window_event(loop, we::MouseButton{false});
  app.on_window_event(loop, we::MouseWheel{});
  app.on_window_event(loop, we::Touch{});
  EXPECT_EQ(loop.exits, 3);
  EXPECT_EQ(app_messages(), std::vector<std::string>(3, "Exiting: mouse or touch input"));
}

TEST_F(AppTest, ThePreviewNeverEndsOnInputButOnClosing) {
  App app = running_app(false);
  app.on_window_event(loop, we::Keyboard{true, false});
  app.on_window_event(loop, we::CursorMoved{0, 0});
  app.on_window_event(loop, we::CursorMoved{500, 500});
  app.on_window_event(loop, we::MouseButton{true});
  app.on_window_event(loop, we::MouseWheel{});
  app.on_window_event(loop, we::Touch{});
  EXPECT_EQ(loop.exits, 0);
  // Destroyed and CloseRequested each ask to exit and each log Window closed.
  app.on_window_event(loop, we::Destroyed{});
  app.on_window_event(loop, we::CloseRequested{});
  EXPECT_EQ(loop.exits, 2);
  EXPECT_EQ(app_messages(), (std::vector<std::string>{"Window closed", "Window closed"}));
}

TEST_F(AppTest, ResizesWhilePreparingApplyOnlyTheLastSize) {
  App app = make_app();
  app.on_resumed(loop);
  // Neither size reaches a renderer while preparing; only the last one is kept.
  app.on_window_event(loop, we::Resized{1024, 768});
  app.on_window_event(loop, we::Resized{1920, 1080});
  fakes.renderers->preparation->ready = true;
  app.on_window_event(loop, we::RedrawRequested{});
  const auto& drawn = *fakes.renderers->preparation->renderer;
  EXPECT_EQ(drawn.resizes(), (std::vector<WindowSize>{{1920, 1080}}));
  // The kept size is applied before anything else the renderer is asked to do.
  EXPECT_EQ(drawn.calls.front().kind, testing::RendererCall::Resize);
  // Once the renderer exists, each resize goes straight to it.
  app.on_window_event(loop, we::Resized{800, 600});
  EXPECT_EQ(drawn.resizes(), (std::vector<WindowSize>{{1920, 1080}, {800, 600}}));
}

TEST_F(AppTest, AnExposedWindowShowsTheLastFrameAgainAtOnce) {
  App app = running_app();
  const auto& drawn = *fakes.renderers->preparation->renderer;
  ASSERT_EQ(drawn.frames().size(), 1u);
  fakes.clocks->advance(200ms);
  app.on_window_event(loop, we::RedrawRequested{});  // asked for by the schedule: nothing due
  EXPECT_EQ(drawn.shown_again(), 0);
  EXPECT_TRUE(app_messages().empty());
  // A redraw flagged as an exposure shows the last frame again without drawing a new one.
  app.on_window_event(loop, we::RedrawRequested{true});
  EXPECT_EQ(drawn.shown_again(), 1);
  EXPECT_EQ(drawn.frames().size(), 1u);
  EXPECT_EQ(loop.exits, 0);
  // What the program's screen tests look for.
  EXPECT_EQ(app_messages(), std::vector<std::string>{"The window was exposed, showing its picture again"});
}

TEST_F(AppTest, AFailedPreparationEndsTheRun) {
  App app = make_app();
  app.on_resumed(loop);
  fakes.renderers->preparation->failure = "broken";
  // The failed preparation asks the loop to exit, and the window is shown as well.
  app.on_window_event(loop, we::RedrawRequested{});
  EXPECT_EQ(loop.exits, 1);
  EXPECT_EQ(loop.window->shows, 1);
}

TEST_F(AppTest, WhilePreparingTheIdleCallbackAsksForLoadingFrames) {
  App app = make_app();
  app.on_resumed(loop);
  const int before = loop.window->redraw_requests;
  app.on_about_to_wait(loop);
  // With no loading frame drawn yet, the wait is the current instant and a redraw is requested.
  EXPECT_EQ(loop.wait, fakes.clocks->instant);  // no loading frame yet
  EXPECT_EQ(loop.window->redraw_requests, before + 1);
  fakes.renderers->preparation->last_loading_frame = fakes.clocks->instant + 3ms;
  app.on_about_to_wait(loop);
  // After a loading frame at 3 ms, the next is due 16 ms after it: 3 + 16 gives 19 ms.
  EXPECT_EQ(loop.wait, fakes.clocks->instant + 19ms);
  EXPECT_EQ(loop.window->redraw_requests, before + 2);
}

TEST_F(AppTest, TheIdleCallbackSleepsUntilTheNextTick) {
  App app = running_app();
  const Instant tick = app.view()->next_tick;
  fakes.clocks->advance(200ms);
  const int before = loop.window->redraw_requests;
  app.on_about_to_wait(loop);
  // 200 ms in, the next tick is still ahead: the loop sleeps until it and no redraw is requested.
  EXPECT_EQ(loop.wait, tick);
  EXPECT_EQ(loop.window->redraw_requests, before);
  // Reaching the tick requests one redraw.
  fakes.clocks->instant = tick;
  app.on_about_to_wait(loop);
  EXPECT_EQ(loop.window->redraw_requests, before + 1);
}

TEST_F(AppTest, TheIdleCallbackFollowsTheRenderersWake) {
  App app = running_app();
  auto& drawn = *fakes.renderers->preparation->renderer;
  drawn.wake = fakes.clocks->instant + 30ms;
  app.on_about_to_wait(loop);
  // The renderer's wake time becomes the loop's wait, and reaching it requests a redraw.
  EXPECT_EQ(loop.wait, fakes.clocks->instant + 30ms);
  const int before = loop.window->redraw_requests;
  fakes.clocks->advance(30ms);
  app.on_about_to_wait(loop);
  EXPECT_EQ(loop.window->redraw_requests, before + 1);
}

TEST_F(AppTest, AppFromPathRefusesUnknownExtensions) {
  auto app = app_from_path("face.txt", 1000, fakes.services());
  ASSERT_FALSE(app.ok());
  // The extension picks the format; .txt is refused with the list of supported ones.
  EXPECT_EQ(app.error().message, "Unsupported file format: face.txt. Supported: .svg, .swf, .json");
}

TEST_F(AppTest, AppFromBytesNamesTheFormatThenTheInterval) {
  App app = app_from_bytes("<svg/>", 1000, fakes.services());
  // Format detection is logged under the view target, before the app's interval line and its empty
  // line.
  EXPECT_EQ(capture.records(),
            (std::vector<log::Record>{
                {log::Level::info, "vantrel_core::view", "Detected format: SVG Clock (metadata-driven)"},
                {log::Level::info, "vantrel_core::app", "Update interval: 1000 ms"},
                {log::Level::info, "vantrel_core::app", ""},
            }));
}

TEST_F(AppTest, CreatingAnAppRecordsTheIntervalThenAnEmptyLine) {
  App app = create_app(testing::svg_face(), 250, fakes.services());
  EXPECT_EQ(capture.records(),
            (std::vector<log::Record>{{log::Level::info, "vantrel_core::app", "Update interval: 250 ms"},
                                      {log::Level::info, "vantrel_core::app", ""}}));
}

TEST_F(AppTest, ShowingWithoutAWindowDoesNothing) {
  App app = make_app();
  // Without on_resumed there is no window: showing, redraws, resizes and the idle callback all do
  // nothing, and no wait is set.
  app.show_window_once();
  app.on_window_event(loop, we::RedrawRequested{});
  app.on_window_event(loop, we::Resized{10, 10});
  app.on_about_to_wait(loop);
  EXPECT_FALSE(app.window_shown());
  EXPECT_EQ(loop.exits, 0);
  EXPECT_FALSE(loop.wait);
}

TEST(AppWindowFailure, EndsTheProcessWithADiagnostic) {
  // EXPECT_EXIT runs the call in a child process, which must exit with code 1 and write to stderr
  // text matching the given regular expression.
  EXPECT_EXIT(end_process_without_window("no display"), ::testing::ExitedWithCode(1),
              "Error: Failed to create the window: no display");
}

}  // namespace
}  // namespace quarn
