/*
 * Fills the WebGPU descriptors for recording: a command encoder, a one-attachment render pass, a
 * scissor, a texture copy, and the submit that finishes an encoder. The order is the encoder, then
 * passes and copies recorded on it, then submit, which finishes the encoder.
 */
#include "core/renderer/gpu/commands.h"

#include "core/renderer/gpu/text.h"

namespace quarn::gpu {

CommandEncoder create_command_encoder(const Device& device, std::string_view label) {
  WGPUCommandEncoderDescriptor descriptor{nullptr, to_wgpu(label)};
  return CommandEncoder::adopt(wgpuDeviceCreateCommandEncoder(device.get(), &descriptor));
}

RenderPass begin_render_pass(const CommandEncoder& encoder, std::string_view label, const TextureView& target,
                             std::optional<WGPUColor> clear) {
  WGPURenderPassColorAttachment attachment{};
  attachment.view = target.get();
  // A 2D colour target has no depth slice, so the slice is marked undefined.
  attachment.depthSlice = WGPU_DEPTH_SLICE_UNDEFINED;
  attachment.resolveTarget = nullptr;
  // Without a clear colour the pass keeps the target's contents, so its draws go over what is
  // already there.
  attachment.loadOp = clear ? WGPULoadOp::Clear : WGPULoadOp::Load;
  attachment.storeOp = WGPUStoreOp::Store;
  // The clear value matters only when the load op is Clear; otherwise transparent black is stored
  // and ignored.
  attachment.clearValue = clear.value_or(WGPUColor{0, 0, 0, 0});
  WGPURenderPassDescriptor descriptor{};
  descriptor.label = to_wgpu(label);
  descriptor.colorAttachmentCount = 1;
  descriptor.colorAttachments = &attachment;
  return RenderPass::adopt(wgpuCommandEncoderBeginRenderPass(encoder.get(), &descriptor));
}

void set_scissor(const RenderPass& pass, std::uint32_t x, std::uint32_t y, std::uint32_t width,
                 std::uint32_t height) {
  wgpuRenderPassEncoderSetScissorRect(pass.get(), x, y, width, height);
}

void copy_texture(const CommandEncoder& encoder, const Texture& source, const Texture& destination,
                  std::uint32_t width, std::uint32_t height) {
  // Both sides start at mip level 0 and origin (0, 0, 0) with all aspects, and the extent's depth
  // of 1 copies a single layer.
  const WGPUTexelCopyTextureInfo from{source.get(), 0, {0, 0, 0}, WGPUTextureAspect::All};
  const WGPUTexelCopyTextureInfo to{destination.get(), 0, {0, 0, 0}, WGPUTextureAspect::All};
  const WGPUExtent3D extent{width, height, 1};
  wgpuCommandEncoderCopyTextureToTexture(encoder.get(), &from, &to, &extent);
}

void submit(const Queue& queue, const CommandEncoder& encoder) {
  WGPUCommandBufferDescriptor descriptor{nullptr, no_text};
  // The finished buffer is held in `commands` through the submit call, and the queue gets its raw
  // handle with a count of one.
  CommandBuffer commands = CommandBuffer::adopt(wgpuCommandEncoderFinish(encoder.get(), &descriptor));
  const WGPUCommandBuffer raw = commands.get();
  wgpuQueueSubmit(queue.get(), 1, &raw);
}

}  // namespace quarn::gpu
