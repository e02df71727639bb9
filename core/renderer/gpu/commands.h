#pragma once
// Recording and submitting commands.

#include "core/renderer/gpu/handle.h"

#include <optional>
#include <string_view>

namespace quarn::gpu {

CommandEncoder create_command_encoder(const Device& device, std::string_view label);

// A render pass with one colour attachment, `target`: cleared to `clear` when one
// is given, otherwise loading what is there; always stored. No depth, no queries.
RenderPass begin_render_pass(const CommandEncoder& encoder, std::string_view label, const TextureView& target,
                             std::optional<WGPUColor> clear = std::nullopt);

// Limits the draws that follow in `pass` to the rectangle of width x height pixels
// at (x, y), which lies inside the target.
void set_scissor(const RenderPass& pass, std::uint32_t x, std::uint32_t y, std::uint32_t width,
                 std::uint32_t height);

// Copies the top-left width x height pixels of `source` to `destination`, both of one
// format; `source` allows copying from, `destination` copying to.
void copy_texture(const CommandEncoder& encoder, const Texture& source, const Texture& destination,
                  std::uint32_t width, std::uint32_t height);

// Finishes the encoder and submits its commands to the queue.
void submit(const Queue& queue, const CommandEncoder& encoder);

}  // namespace quarn::gpu
