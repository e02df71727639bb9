/*
 * Makes GPU buffers, either empty at a given size or filled at creation through a mapping that is
 * closed before the buffer is returned.
 */
#include "core/renderer/gpu/buffers.h"

#include "core/renderer/gpu/text.h"

#include <cstring>

namespace quarn::gpu {

Buffer create_buffer(const Device& device, std::string_view label, WGPUFlags usage, std::uint64_t size) {
  WGPUBufferDescriptor descriptor{nullptr, to_wgpu(label), usage, size, false};
  return Buffer::adopt(wgpuDeviceCreateBuffer(device.get(), &descriptor));
}

Buffer create_buffer_with_data(const Device& device, std::string_view label, WGPUFlags usage,
                               std::span<const std::byte> bytes) {
  // Rounds up to a multiple of 4: 10 bytes gives 13 / 4 * 4 = 12, 8 stays 8, and 0 gives 0.
  const std::uint64_t size = (bytes.size() + 3) / 4 * 4;
  WGPUBufferDescriptor descriptor{nullptr, to_wgpu(label), usage, size, true};
  Buffer buffer = Buffer::adopt(wgpuDeviceCreateBuffer(device.get(), &descriptor));
  void* mapped = wgpuBufferGetMappedRange(buffer.get(), 0, size);
  if (mapped != nullptr) {
    // The padding past the data is zeroed first. When the mapping is null nothing is written, and
    // the buffer is still unmapped and returned.
    std::memset(mapped, 0, size);
    std::memcpy(mapped, bytes.data(), bytes.size());
  }
  wgpuBufferUnmap(buffer.get());
  return buffer;
}

}  // namespace quarn::gpu
