#pragma once
// Bind group layout entries and layouts. Every entry has no array count; every
// texture entry is a 2D single-sampled float texture; the kinds of binding an
// entry does not use are marked as not used.

#include "core/renderer/gpu/handle.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace quarn::gpu {

WGPUBindGroupLayoutEntry texture_entry(std::uint32_t binding, WGPUFlags visibility, bool filterable);
WGPUBindGroupLayoutEntry filtering_sampler_entry(std::uint32_t binding, WGPUFlags visibility);
// A uniform buffer with no minimum binding size.
WGPUBindGroupLayoutEntry uniform_entry(std::uint32_t binding, WGPUFlags visibility, bool dynamic_offset);

BindGroupLayout create_bind_group_layout(const Device& device, std::string_view label,
                                         std::span<const WGPUBindGroupLayoutEntry> entries);

// "texture_bind_group_layout": group 0 of the static and dynamic pipelines, a
// filterable texture at binding 0 and a filtering sampler at binding 1, both seen
// by the fragment stage. Layouts with the same entries are interchangeable, so
// each maker of such a bind group may make its own.
BindGroupLayout create_texture_layout(const Device& device);

}  // namespace quarn::gpu
