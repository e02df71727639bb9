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

// Finishes the encoder and submits its commands to the queue.
void submit(const Queue& queue, const CommandEncoder& encoder);

}  // namespace quarn::gpu
