#pragma once
// Making GPU buffers.

#include "core/renderer/gpu/handle.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace quarn::gpu {

Buffer create_buffer(const Device& device, std::string_view label, WGPUFlags usage, std::uint64_t size);

// A buffer made holding `bytes` (mapped at creation, so it needs no copy usage);
// its size is that of `bytes` rounded up to a multiple of 4.
Buffer create_buffer_with_data(const Device& device, std::string_view label, WGPUFlags usage,
                               std::span<const std::byte> bytes);

}  // namespace quarn::gpu
