/*
 * Turns the preview worker's message into the finished SvgRenderer, or keeps the loading indicator
 * turning while no message has arrived. poll_preparation is called repeatedly. Once assemble has
 * reset the receiver, every later call answers StillPreparing without looking at the channel.
 */
#include "core/renderer/gpu/quad.h"
#include "core/renderer/svg/pending_svg_renderer.h"

namespace quarn {
namespace {

// Drops the channel first, so later polls stop. It then writes the timer's last step and total,
// places the quad for the clock's size in the window, uploads the preview layers, and moves the
// style text out of pending into the new renderer.
std::unique_ptr<SvgRenderer> assemble(PendingSvgRenderer& pending, Preparation preparation) {
  pending.receiver.reset();
  pending.startup_timer.step("preview preparation");
  pending.startup_timer.total();
  const raster::PixelSize clock_size{preparation.clock_width, preparation.clock_height};
  gpu::write_quad(pending.gpu.gpu.queue, *pending.gpu.pipelines, clock_size.width, clock_size.height, pending.width,
                  pending.height);
  LayerTextures layers = upload_layers(pending.gpu.gpu.device, pending.gpu.gpu.queue, preparation.layers);
  return std::make_unique<SvgRenderer>(SvgRendererStart{std::move(pending.style_text), std::move(layers),
                                                        std::move(preparation.element_renderers),
                                                        pending.layer_texts, pending.face_state,
                                                        pending.surface_config, pending.gpu, pending.clear_color,
                                                        clock_size, pending.clock_scale, pending.clock,
                                                        pending.factory, pending.workers});
}

}  // namespace

SvgPreparationPoll poll_preparation(PendingSvgRenderer& pending) {
  if (!pending.receiver) return StillPreparing{};
  Received<WorkerMessage> received = pending.receiver->try_receive();
  if (std::holds_alternative<ChannelEmpty>(received)) {
    // Loading frames are drawn only while the channel is empty, so the indicator stops at the
    // first message of any kind.
    if (pending.loading) pending.loading->draw_loading_frame();
    return StillPreparing{};
  }
  // A closed channel with no message means the worker ended without sending, and this fixed text
  // reports it.
  if (std::holds_alternative<ChannelClosed>(received)) return PreparationFailed{"Renderer preparation panicked"};
  WorkerMessage& message = std::get<WorkerMessage>(received);
  if (auto* failed = std::get_if<WorkerMessage::Failed>(&message.variant)) {
    return PreparationFailed{std::move(failed->message)};
  }
  auto* prepared = std::get_if<WorkerMessage::Prepared>(&message.variant);
  if (prepared == nullptr) return StillPreparing{};  // full-size layers are never sent on this channel
  return assemble(pending, std::move(prepared->preparation));
}

}  // namespace quarn
