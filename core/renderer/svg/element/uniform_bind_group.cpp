/*
 * Builds a bind group from the given layout and label, whose single entry, binding 0, covers the
 * buffer from offset 0 to its end.
 */
#include "core/renderer/svg/element/uniform_bind_group.h"

#include "core/renderer/gpu/text.h"

namespace quarn::element {

gpu::BindGroup uniform_bind_group(const gpu::Device& device, std::string_view label, const gpu::BindGroupLayout& layout,
                                  const gpu::Buffer& buffer) {
  WGPUBindGroupEntry entry{};
  entry.binding = 0;
  entry.buffer = buffer.get();
  entry.offset = 0;
  entry.size = WGPU_WHOLE_SIZE;
  WGPUBindGroupDescriptor descriptor{nullptr, gpu::to_wgpu(label), layout.get(), 1, &entry};
  return gpu::BindGroup::adopt(wgpuDeviceCreateBindGroup(device.get(), &descriptor));
}

}  // namespace quarn::element
