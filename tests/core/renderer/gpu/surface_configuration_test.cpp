/*
 * Checks how a surface configuration is chosen from what a surface offers, and which formats count
 * as sRGB. A SurfaceOffer lists texture formats, present modes and alpha modes, and may add a set
 * of usage flags. The chosen configuration carries the given width and height and a frame latency
 * of 2. Its usage is limited to what the surface offered. An empty list in any of the three is a
 * NoSurface failure, for which no_gpu() answers true.
 */
#include "core/renderer/gpu/surface_configuration.h"
#include "core/renderer/gpu/texture_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarn::gpu {
namespace {

using F = WGPUTextureFormat;

TEST(SurfaceConfiguration, TakesTheFirstFormatThatIsNotSrgb) {
  struct Case {
    std::vector<F> formats;
    F expected;
  };
  // The first non-sRGB format wins even when an sRGB one comes before it; when every format is
  // sRGB, the first one is taken, as RGBA8UnormSrgb is here.
  for (const Case& c : {Case{{F::BGRA8UnormSrgb, F::BGRA8Unorm, F::RGBA8Unorm}, F::BGRA8Unorm},
                        Case{{F::BGRA8Unorm, F::BGRA8UnormSrgb}, F::BGRA8Unorm},
                        Case{{F::RGBA8UnormSrgb, F::BGRA8UnormSrgb}, F::RGBA8UnormSrgb},
                        Case{{F::RGBA16Float}, F::RGBA16Float}}) {
    const std::vector present{WGPUPresentMode::Mailbox, WGPUPresentMode::Fifo};
    const std::vector alpha{WGPUCompositeAlphaMode::Opaque, WGPUCompositeAlphaMode::Premultiplied};
    auto configuration = choose_surface_configuration({c.formats, present, alpha}, 800, 600);
    ASSERT_TRUE(configuration.ok()) << configuration.error().message;
    EXPECT_EQ(configuration->format, c.expected);
    // In every case Mailbox and Opaque are expected, the first entries of their lists; with no
    // usage offered, the usage is RenderAttachment alone.
    EXPECT_EQ(configuration->present_mode, WGPUPresentMode::Mailbox);
    EXPECT_EQ(configuration->alpha_mode, WGPUCompositeAlphaMode::Opaque);
    EXPECT_EQ(configuration->usage, WGPUTextureUsage::RenderAttachment);
    EXPECT_EQ(configuration->width, 800u);
    EXPECT_EQ(configuration->height, 600u);
    EXPECT_EQ(configuration->desired_maximum_frame_latency, 2u);
  }
}

TEST(SurfaceConfiguration, TexturesTakeCopiesWhenTheSurfaceAllowsThem) {
  const std::vector formats{F::BGRA8Unorm};
  const std::vector present{WGPUPresentMode::Fifo};
  const std::vector alpha{WGPUCompositeAlphaMode::Opaque};
  using U = WGPUTextureUsage;
  struct Case {
    WGPUFlags offered;
    WGPUFlags expected;
  };
  // The usage keeps RenderAttachment and keeps CopyDst only when it is offered; CopySrc and
  // TextureBinding are dropped even when the surface allows them.
  for (const Case& c : {Case{U::RenderAttachment, U::RenderAttachment},
                        Case{U::RenderAttachment | U::CopyDst, U::RenderAttachment | U::CopyDst},
                        Case{U::RenderAttachment | U::CopySrc | U::CopyDst | U::TextureBinding,
                             U::RenderAttachment | U::CopyDst}}) {
    auto configuration = choose_surface_configuration({formats, present, alpha, c.offered}, 8, 8);
    ASSERT_TRUE(configuration.ok()) << configuration.error().message;
    EXPECT_EQ(configuration->usage, c.expected) << c.offered;
  }
}

TEST(SurfaceConfiguration, AnEmptyListIsASurfaceThatCannotBeUsed) {
  const std::vector formats{F::BGRA8Unorm};
  const std::vector present{WGPUPresentMode::Fifo};
  const std::vector alpha{WGPUCompositeAlphaMode::Opaque};
  struct Case {
    SurfaceOffer offer;
    const char* message;
  };
  // Each case empties exactly one list, and the message names that list after a common prefix.
  for (const Case& c : {Case{{{}, present, alpha}, "Failed to create surface: the surface offers no texture format"},
                        Case{{formats, {}, alpha}, "Failed to create surface: the surface offers no present mode"},
                        Case{{formats, present, {}}, "Failed to create surface: the surface offers no alpha mode"}}) {
    auto configuration = choose_surface_configuration(c.offer, 1, 1);
    ASSERT_FALSE(configuration.ok());
    EXPECT_EQ(configuration.error().kind, GpuFailure::NoSurface);
    EXPECT_TRUE(configuration.error().no_gpu());
    EXPECT_EQ(configuration.error().message, c.message);
  }
}

TEST(TextureFormat, SrgbFormatsAreTheOnesWithTheSrgbTransferFunction) {
  // Block-compressed sRGB formats count too, while Undefined and the linear and float formats do
  // not.
  for (F format : {F::RGBA8UnormSrgb, F::BGRA8UnormSrgb, F::BC1RGBAUnormSrgb, F::BC7RGBAUnormSrgb,
                   F::ETC2RGBA8UnormSrgb, F::ASTC4x4UnormSrgb, F::ASTC12x12UnormSrgb}) {
    EXPECT_TRUE(is_srgb_format(format)) << static_cast<int>(format);
  }
  for (F format : {F::Undefined, F::RGBA8Unorm, F::BGRA8Unorm, F::RGB10A2Unorm, F::RGBA16Float}) {
    EXPECT_FALSE(is_srgb_format(format)) << static_cast<int>(format);
  }
}

}  // namespace
}  // namespace quarn::gpu
