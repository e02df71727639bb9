#pragma once
// The two samplers of the program. Both clamp to the edge on all three axes, take
// the nearest mip level, clamp the level of detail to 0..32, use no anisotropy and
// do not compare.

#include "core/renderer/gpu/handle.h"

namespace quarn::gpu {

// The sampler of uploaded pictures: linear filtering, no label.
Sampler create_picture_sampler(const Device& device);

// "Fade Sampler": nearest filtering.
Sampler create_fade_sampler(const Device& device);

}  // namespace quarn::gpu
