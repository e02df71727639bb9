#pragma once
// A bind group of one uniform buffer, bound whole at binding 0.

#include "core/renderer/gpu/handle.h"

#include <string_view>

namespace quarn::element {

gpu::BindGroup uniform_bind_group(const gpu::Device& device, std::string_view label, const gpu::BindGroupLayout& layout,
                                  const gpu::Buffer& buffer);

}  // namespace quarn::element
