#pragma once
// Facts about texture formats.

#include "core/renderer/gpu/webgpu_api.h"

namespace quarn::gpu {

// True for the formats with an sRGB transfer function: the sRGB variants of the
// 8-bit RGBA and BGRA formats and of the block-compressed formats.
bool is_srgb_format(WGPUTextureFormat format);

}  // namespace quarn::gpu
