/*
 * Draws the loading logo frame by frame. Each due frame gets the ring angle from the time since
 * construction and rasterises the logo text at that angle, or takes the resting picture made ahead
 * on a thread. It uploads the picture as a texture and draws it as one quad into the target's
 * texture, then presents it. last_frame_ paces the frames through frame_due, and warned_ limits
 * the failure warning to one record.
 */
#include "core/renderer/svg/loading/loading_indicator.h"

#include "assets/loading_logo.h"
#include "base/log.h"
#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/quad.h"
#include "core/renderer/gpu/texture_upload.h"
#include "core/renderer/svg/loading/log_target.h"
#include "core/svg/raster/rasterize.h"

#include <utility>

namespace quarn::loading {
namespace {

// Binds the static pipeline, the logo's bind group at group 0 and the shared quad buffers, then
// draws the quad's indices once and ends the pass, so the pass cannot record anything after this
// call.
void draw_logo(const gpu::RenderPass& pass, const gpu::Pipelines& pipelines, const gpu::UploadedTexture& logo) {
  wgpuRenderPassEncoderSetPipeline(pass.get(), pipelines.static_pipeline.get());
  wgpuRenderPassEncoderSetBindGroup(pass.get(), 0, logo.bind_group.get(), 0, nullptr);
  wgpuRenderPassEncoderSetVertexBuffer(pass.get(), 0, pipelines.vertex_buffer.get(), 0, WGPU_WHOLE_SIZE);
  wgpuRenderPassEncoderSetIndexBuffer(pass.get(), pipelines.index_buffer.get(), WGPUIndexFormat::Uint16, 0,
                                      WGPU_WHOLE_SIZE);
  wgpuRenderPassEncoderDrawIndexed(pass.get(), gpu::quad_indices.size(), 1, 0, 0, 0);
  wgpuRenderPassEncoderEnd(pass.get());
}

// The uploaded texture together with the pixel size of the picture it came from, which write_quad
// needs to place the quad inside the window.
struct Logo {
  gpu::UploadedTexture texture;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The logo at `angle`, fitted into width x height.
Result<raster::Pixmap> logo_picture(float angle, std::uint32_t width, std::uint32_t height) {
  // The angle is put into the logo text before rasterising, so each angle gives a different text
  // and a fresh rasterisation.
  return raster::rasterize_fit(logo_text(loading_logo_text(), angle), width, height);
}

// The picture uploaded.
Result<Logo> uploaded_logo(const gpu::Device& device, const gpu::Queue& queue, Result<raster::Pixmap> picture) {
  // A rasterising error is passed on unchanged, so the caller gets one Result whichever step
  // failed.
  if (!picture.ok()) return forward_error(std::move(picture));
  Result<gpu::UploadedTexture> texture = gpu::upload_texture(
      device, queue, {picture->rgba(), picture->width(), picture->height()}, "Loading Indicator");
  if (!texture.ok()) return forward_error(std::move(texture));
  return Logo{std::move(texture).value(), picture->width(), picture->height()};
}

}  // namespace

Result<raster::Pixmap> resting_logo(std::uint32_t width, std::uint32_t height) {
  // Angle 0 is what a frame uses while the rings rest, so this picture can stand in for that
  // frame's own drawing.
  return logo_picture(0.0f, width, height);
}

std::optional<std::future<Result<raster::Pixmap>>> resting_logo_ahead(std::uint32_t width, std::uint32_t height) {
  // std::async with std::launch::async starts the thread at once and throws when it cannot.
  try {
    return std::async(std::launch::async, [width, height] { return resting_logo(width, height); });
  } catch (...) {
    return std::nullopt;  // no thread: the first frame draws the logo itself
  }
}

// start_ is read from clock_ in its initialiser, which works because clock_ is declared before
// start_; swapping the two members would call a clock that is still empty.
LoadingIndicator::LoadingIndicator(gpu::Device device, gpu::Queue queue, std::unique_ptr<LoadingTarget> target,
                                   gpu::SharedPipelines pipelines, std::uint32_t width, std::uint32_t height,
                                   Clock clock)
    : width_(width),
      height_(height),
      device_(std::move(device)),
      queue_(std::move(queue)),
      target_(std::move(target)),
      pipelines_(std::move(pipelines)),
      clock_(std::move(clock)),
      start_(clock_()) {}

void LoadingIndicator::draw_loading_frame() {
  const Instant now = clock_();
  // A call that comes too early neither draws nor records anything, so callers may call this as
  // often as they like.
  if (!frame_due(last_frame_, now)) return;

  // The logo is drawn before the surface is asked for its texture, so a logo that
  // cannot be drawn leaves no texture acquired and not presented.
  const float angle = ring_angle(now - start_);
  // The resting picture is taken out by the first due frame whatever the angle, so it is used at
  // most once, and a frame past the rest drops it.
  std::optional<std::future<Result<raster::Pixmap>>> resting = std::exchange(resting_logo_, std::nullopt);
  Result<raster::Pixmap> picture =
      angle == 0.0f && resting ? resting->get() : logo_picture(angle, width_, height_);
  Result<Logo> logo = uploaded_logo(device_, queue_, std::move(picture));
  if (!logo.ok()) {
    // Spaced like drawn frames, so the caller's wake-ups keep their pace.
    if (!warned_) log::warn(loading::log_target, "Loading indicator frame skipped: {}", logo.error().message);
    // Set after the first failure, so later failures skip the frame without a log record.
    warned_ = true;
    last_frame_ = now;
    return;
  }

  Result<gpu::Texture> frame = target_->current_texture();
  // last_frame_ is left as it was, so the very next call is due again; the uploaded logo is
  // dropped and made again then.
  if (!frame.ok()) return;
  // Places the quad for the picture's size inside the indicator's fixed window size, before the
  // commands that draw it are submitted.
  gpu::write_quad(queue_, *pipelines_, logo->width, logo->height, width_, height_);
  const gpu::TextureView view = gpu::TextureView::adopt(wgpuTextureCreateView(frame->get(), nullptr));
  const gpu::CommandEncoder encoder = gpu::create_command_encoder(device_, "Loading Encoder");
  // The pass is begun with the background colour and handed straight to draw_logo, which ends it
  // before the encoder is submitted.
  draw_logo(gpu::begin_render_pass(encoder, "Loading Render Pass", view, background), *pipelines_, logo->texture);
  gpu::submit(queue_, encoder);
  target_->present();

  log::debug(loading::log_target, "Loading indicator frame presented");
  // Taken after presenting rather than reusing `now`, so the 16 ms spacing counts from when the
  // frame was shown, and a slow frame pushes the next one later.
  last_frame_ = clock_();
}

}  // namespace quarn::loading
