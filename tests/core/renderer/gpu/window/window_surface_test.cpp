/*
 * Sets up the GPU against a real window on the X server. It checks the surface configuration, that
 * a frame reaches the screen, and how the set-up fails. WindowTest's SetUp creates an event loop
 * and a window, reads the window's X11 handles and inner size, moves it into place and shows it.
 * Each test then calls set_up_gpu with those handles. draw_frame draws with whatever vertex buffer
 * write_quad last wrote and with a bound texture. It acquires, draws, submits and presents one
 * frame per call.
 */
#include "base/log.h"
#include "base/log_capture.h"
#include "core/renderer/gpu/adapter.h"
#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/early_gpu.h"
#include "core/renderer/gpu/gpu_context.h"
#include "core/renderer/gpu/log_target.h"
#include "core/renderer/gpu/pipelines.h"
#include "core/renderer/gpu/quad.h"
#include "core/renderer/gpu/texture_format.h"
#include "core/renderer/gpu/texture_upload.h"

#include "platform/event_loop.h"
#include "tests/platform/support/screen.h"
#include "tests/platform/support/x11_test_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace quarn::gpu {
namespace {

using quarn::testing::screen_pixel;

constexpr int window_width = 160;
constexpr int window_height = 120;
// 0.2, 0.6 and 0.4 times 255 give 51, 153 and 102, which is the 0x339966 that the corner pixel is
// compared with.
constexpr WGPUColor background{0.2, 0.6, 0.4, 1.0};  // bytes 51, 153, 102

// A window on the X server of DISPLAY, made through the platform layer and shown
// without a frame near the bottom right corner of the screen, out of the way of other
// tests' windows.
class WindowTest : public ::testing::Test {
 protected:
  // The window's position is worked out for a 1920 x 1080 screen, 40 pixels in from the right and
  // bottom edges: x 1720, y 920. Width and height are read back from the window's inner size, and
  // those are the values the surface is set up with.
  void SetUp() override {
    ASSERT_TRUE(x_client_.connected()) << "no X server on DISPLAY";
    auto loop = platform::EventLoop::create();
    ASSERT_TRUE(loop.ok()) << loop.error().message;
    loop_ = std::move(loop).value();
    auto window = loop_->create_window(WindowAttributes{"Quarn GPU test", false, {window_width, window_height}, {}, false});
    ASSERT_TRUE(window.ok()) << window.error().message;
    window_ = std::move(window).value();
    auto id = window_->native_window_handle();
    ASSERT_TRUE(id.ok()) << id.error().message;
    handles_ = X11Window{window_->native_display_handle().display, id->window};
    const WindowSize size = window_->inner_size();
    width_ = static_cast<int>(size.width);
    height_ = static_cast<int>(size.height);
    x_ = 1920 - window_width - 40;
    y_ = 1080 - window_height - 40;
    // The move comes before set_visible, and raise() repeats the same move later to bring the
    // window back to the top.
    x_client_.move_to_top(handles_.window, x_, y_);
    window_->set_visible();
  }
  void raise() { x_client_.move_to_top(handles_.window, x_, y_); }

  testing::X11TestClient x_client_;
  std::unique_ptr<platform::EventLoop> loop_;
  SharedAppWindow window_;
  X11Window handles_;
  int x_ = 0;
  int y_ = 0;
  int width_ = 0;
  int height_ = 0;
};

bool near(std::uint32_t actual, std::uint32_t expected) { return testing::near_colour(actual, expected); }

// Draws the background with a white box of half the window's size in the middle.
void draw_frame(const GpuContext& context, const Pipelines& pipelines, const UploadedTexture& white) {
  // A failed acquire records a fatal failure but returns only from draw_frame, so the caller's
  // polling loop keeps running.
  auto texture = current_surface_texture(context.surface);
  ASSERT_TRUE(texture.ok()) << texture.error().message;
  TextureView view = TextureView::adopt(wgpuTextureCreateView(texture->get(), nullptr));
  CommandEncoder encoder = create_command_encoder(context.gpu.device, "Window Test Encoder");
  {
    RenderPass pass = begin_render_pass(encoder, "Window Test Pass", view, background);
    wgpuRenderPassEncoderSetPipeline(pass.get(), pipelines.static_pipeline.get());
    wgpuRenderPassEncoderSetBindGroup(pass.get(), 0, white.bind_group.get(), 0, nullptr);
    wgpuRenderPassEncoderSetVertexBuffer(pass.get(), 0, pipelines.vertex_buffer.get(), 0, WGPU_WHOLE_SIZE);
    wgpuRenderPassEncoderSetIndexBuffer(pass.get(), pipelines.index_buffer.get(), WGPUIndexFormat::Uint16, 0,
                                        WGPU_WHOLE_SIZE);
    // Six indices draw the two triangles of quad_indices over the box that write_quad last wrote.
    wgpuRenderPassEncoderDrawIndexed(pass.get(), 6, 1, 0, 0, 0);
    wgpuRenderPassEncoderEnd(pass.get());
  }
  // Submitting comes before presenting, so the frame's commands are queued before the surface
  // texture is shown.
  submit(context.gpu.queue, encoder);
  present(context.surface);
}

TEST_F(WindowTest, APresentedFrameIsSeenOnTheScreen) {
  log::LogCapture capture;
  // The capture is started before the set-up so that the adapter's log line is recorded.
  auto context = set_up_gpu(handles_, static_cast<std::uint32_t>(width_), static_cast<std::uint32_t>(height_));
  ASSERT_TRUE(context.ok()) << context.error().message;

  const SurfaceConfiguration& configuration = context->surface_configuration;
  EXPECT_FALSE(is_srgb_format(configuration.format));
  // lavapipe's X11 surface takes copies, so frames kept elsewhere can be copied in.
  EXPECT_EQ(configuration.usage, WGPUTextureUsage::RenderAttachment | WGPUTextureUsage::CopyDst);
  EXPECT_EQ(configuration.width, static_cast<std::uint32_t>(width_));
  EXPECT_EQ(configuration.height, static_cast<std::uint32_t>(height_));
  // One set-up must log exactly one info record on the adapter target.
  auto adapter_records = capture.records(gpu::adapter_log_target, log::Level::info);
  ASSERT_EQ(adapter_records.size(), 1u);
  EXPECT_TRUE(adapter_records[0].message.starts_with("GPU adapter: ")) << adapter_records[0].message;

  Pipelines pipelines = create_pipelines(context->gpu.device, configuration.format);
  // The box is half the window in each axis and centred, so the middle pixel is white and the
  // pixel 5 in from the corner stays background.
  write_quad(context->gpu.queue, pipelines, width_ / 2, height_ / 2, width_, height_);
  const std::vector<std::uint8_t> white_bytes(4, 255);
  // Four bytes of 255 make one opaque white texel.
  auto white = upload_texture(context->gpu.device, context->gpu.queue, {white_bytes, 1, 1}, "White");
  ASSERT_TRUE(white.ok()) << white.error().message;

  // Frames reach the screen asynchronously, and another test's window may cover
  // this one for a while: raise it and present until the screen shows the frame.
  const int middle_x = x_ + width_ / 2;
  const int middle_y = y_ + height_ / 2;
  bool seen = false;
  // The loop runs for up to 60 seconds, raising the window and presenting about every 20 ms, until
  // both the corner and the middle match.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!seen && std::chrono::steady_clock::now() < deadline) {
    raise();
    draw_frame(*context, pipelines, *white);
    seen = near(screen_pixel(x_ + 5, y_ + 5), 0x339966) && near(screen_pixel(middle_x, middle_y), 0xFFFFFF);
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // On failure, the last screen colours are printed in hex so they can be compared with 0x339966
  // and 0xFFFFFF.
  EXPECT_TRUE(seen) << std::hex << "corner 0x" << screen_pixel(x_ + 5, y_ + 5) << ", middle 0x"
                    << screen_pixel(middle_x, middle_y);
}

TEST_F(WindowTest, SurfacesNeedTheWindowsHandlesAndASize) {
  // An empty X11Window has no display, so the set-up fails with NoSurface whatever size it is
  // given.
  auto context = set_up_gpu(X11Window{}, window_width, window_height);
  ASSERT_FALSE(context.ok());
  EXPECT_EQ(context.error().kind, GpuFailure::NoSurface);
  EXPECT_EQ(context.error().message, "Failed to create surface: the window has no X11 display");

  auto made = set_up_gpu(handles_, window_width, window_height);
  ASSERT_TRUE(made.ok()) << made.error().message;
  // The working configuration is copied and only its height set to zero, so the failure comes from
  // the size alone; the message gives width x height.
  SurfaceConfiguration zero = made->surface_configuration;
  zero.height = 0;
  auto configured = configure_surface(made->surface, made->gpu.device, zero);
  ASSERT_FALSE(configured.ok());
  EXPECT_EQ(configured.error().message, "Cannot configure the surface for a size of 160x0");
}

TEST_F(WindowTest, TheSetUpTakesTheDeviceStartedAheadOfTheWindow) {
  EarlyGpu early;
  // take() hands over the start that EarlyGpu began; its device handle is kept so the test can
  // check that the set-up reuses that device.
  GpuStartOutcome start = early.take();
  ASSERT_TRUE(start && start->ok()) << (start ? start->error().message : "no outcome");
  ASSERT_TRUE((*start)->device.has_value());
  const WGPUDevice started = (*start)->device->device.get();
  // The capture starts after the early start, so the one adapter record it sees is logged by
  // set_up_gpu itself.
  log::LogCapture capture;
  auto context = set_up_gpu(handles_, window_width, window_height, std::move(start));
  ASSERT_TRUE(context.ok()) << context.error().message;
  EXPECT_EQ(context->gpu.device.get(), started);
  EXPECT_EQ(capture.records(gpu::adapter_log_target, log::Level::info).size(), 1u);
}

TEST_F(WindowTest, AFailedStartIsTheSetUpsAnswer) {
  // A failed start passed to the set-up comes back as its error, with the kind and message
  // unchanged.
  auto context = set_up_gpu(handles_, window_width, window_height,
                            Result<GpuStart, GpuError>(fail_with(GpuError{GpuFailure::NoAdapter, "Failed to find adapter: none"})));
  ASSERT_FALSE(context.ok());
  EXPECT_EQ(context.error().kind, GpuFailure::NoAdapter);
  EXPECT_EQ(context.error().message, "Failed to find adapter: none");
}

}  // namespace
}  // namespace quarn::gpu
