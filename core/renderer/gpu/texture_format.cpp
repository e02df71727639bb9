/*
 * Tells whether a texture format applies the sRGB transfer function, by a linear search through a
 * fixed list of the 23 sRGB format values.
 */
#include "core/renderer/gpu/texture_format.h"

#include <algorithm>
#include <array>

namespace quarn::gpu {

bool is_srgb_format(WGPUTextureFormat format) {
  using F = WGPUTextureFormat;
  static constexpr std::array srgb_formats{
      F::RGBA8UnormSrgb,     F::BGRA8UnormSrgb,      F::BC1RGBAUnormSrgb,   F::BC2RGBAUnormSrgb,
      F::BC3RGBAUnormSrgb,   F::BC7RGBAUnormSrgb,    F::ETC2RGB8UnormSrgb,  F::ETC2RGB8A1UnormSrgb,
      F::ETC2RGBA8UnormSrgb, F::ASTC4x4UnormSrgb,    F::ASTC5x4UnormSrgb,   F::ASTC5x5UnormSrgb,
      F::ASTC6x5UnormSrgb,   F::ASTC6x6UnormSrgb,    F::ASTC8x5UnormSrgb,   F::ASTC8x6UnormSrgb,
      F::ASTC8x8UnormSrgb,   F::ASTC10x5UnormSrgb,   F::ASTC10x6UnormSrgb,  F::ASTC10x8UnormSrgb,
      F::ASTC10x10UnormSrgb, F::ASTC12x10UnormSrgb,  F::ASTC12x12UnormSrgb,
  };
  // Any format not in the list, including every unknown value, gives false.
  return std::find(srgb_formats.begin(), srgb_formats.end(), format) != srgb_formats.end();
}

}  // namespace quarn::gpu
