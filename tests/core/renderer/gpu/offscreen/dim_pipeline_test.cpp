/*
 * Checks the dim pass. It clears a target to a known colour, runs draw_dim over it, and compares
 * the result with a CPU model of the blend. On sRGB formats the blend multiplies linear values, so
 * the model scales by brightness^2.2, as dim_factor does, and converts the value out of sRGB and
 * back. On plain formats it multiplies the stored value directly. Brightness of 1, above 1 or NaN
 * must leave the frame byte for byte as it was.
 */
#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/dim_pipeline.h"
#include "tests/core/renderer/gpu/offscreen/drawing.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

namespace quarn::gpu::testing {
namespace {

// The piecewise sRGB curves: a straight segment near zero and a 2.4 power above it.
double srgb_to_linear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double linear_to_srgb(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

// A stored channel multiplied by `factor` the way the blend does it: on the
// linear value when the format is sRGB.
std::uint8_t dimmed(std::uint8_t stored, double factor, bool srgb) {
  // For example, stored 204 on a plain format with factor 0.5 gives 0.8 x 0.5 = 0.4, which rounds
  // to 102.
  const double value = stored / 255.0;
  const double result = srgb ? linear_to_srgb(srgb_to_linear(value) * factor) : value * factor;
  return static_cast<std::uint8_t>(std::lround(result * 255.0));
}

Image dim_frame(const GpuDevice& gpu, const OffscreenTarget& target, const DimPipeline& dim, float brightness) {
  // The dim is recorded into its own encoder and submitted before the target is read back.
  CommandEncoder encoder = create_command_encoder(gpu.device, "Test Dim Encoder");
  draw_dim(dim, encoder, target.view(), brightness);
  submit(gpu.queue, encoder);
  return read(gpu, target);
}

struct DimCase {
  WGPUTextureFormat format;
  float brightness;
};

// Lets gtest print a failing case as its format and brightness.
void PrintTo(const DimCase& c, std::ostream* out) {
  *out << "format " << static_cast<int>(c.format) << ", brightness " << c.brightness;
}

class DimPipelineTest : public GpuTest, public ::testing::WithParamInterface<DimCase> {};

TEST_P(DimPipelineTest, MultipliesTheColourAndKeepsTheAlpha) {
  const DimCase c = GetParam();
  // Only BGRA8UnormSrgb is run as the sRGB format among the cases.
  const bool srgb = c.format == WGPUTextureFormat::BGRA8UnormSrgb;
  OffscreenTarget target = make_target(gpu(), c.format, 4, 4);
  // A pass with no draws only clears, so every pixel holds the same stored colour.
  render(gpu(), target, WGPUColor{0.8, 0.4, 0.2, 0.5}, [](WGPURenderPassEncoder) {});
  const Image before = read(gpu(), target);

  DimPipeline dim = create_dim_pipeline(gpu().device, c.format);
  EXPECT_EQ(dim.surface_is_srgb, srgb);
  const Image after = dim_frame(gpu(), target, dim, c.brightness);

  // The blend works on linear values; the factor makes up for it on sRGB formats.
  const double factor = srgb ? std::pow(std::max(c.brightness, 0.0f), 2.2f) : std::max(c.brightness, 0.0f);
  // All pixels are equal, so one sampled pixel gives the expected value for the whole frame.
  const Pixel stored = before.pixel(1, 2);
  const Pixel expected{dimmed(stored[0], factor, srgb), dimmed(stored[1], factor, srgb),
                       dimmed(stored[2], factor, srgb), stored[3]};
  for (std::uint32_t y = 0; y < 4; ++y) {
    for (std::uint32_t x = 0; x < 4; ++x) EXPECT_TRUE(pixel_near(after, x, y, expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Brightness, DimPipelineTest,
                         ::testing::Values(DimCase{WGPUTextureFormat::BGRA8Unorm, 0.5f},
                                           DimCase{WGPUTextureFormat::BGRA8Unorm, 0.0f},
                                           DimCase{WGPUTextureFormat::BGRA8Unorm, -0.5f},
                                           DimCase{WGPUTextureFormat::BGRA8UnormSrgb, 0.5f},
                                           DimCase{WGPUTextureFormat::BGRA8UnormSrgb, 0.0f}),
                         [](const ::testing::TestParamInfo<DimCase>& info) {
                           const bool srgb = info.param.format == WGPUTextureFormat::BGRA8UnormSrgb;
                           // The cases are named Unorm50, Unorm0, UnormMinus50, Srgb50 and Srgb0.
                           const int percent = static_cast<int>(info.param.brightness * 100);
                           return std::string(srgb ? "Srgb" : "Unorm") + (percent < 0 ? "Minus" : "") +
                                  std::to_string(std::abs(percent));
                         });

using DimPassTest = GpuTest;

TEST_F(DimPassTest, FullBrightnessOrNoNumberLeavesTheFrameAlone) {
  constexpr auto format = WGPUTextureFormat::BGRA8Unorm;
  OffscreenTarget target = make_target(gpu(), format, 2, 2);
  render(gpu(), target, WGPUColor{0.8, 0.4, 0.2, 0.5}, [](WGPURenderPassEncoder) {});
  const Image before = read(gpu(), target);
  DimPipeline dim = create_dim_pipeline(gpu().device, format);
  for (float brightness : {1.0f, 1.5f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(brightness);
    // Whole byte arrays are compared exactly, so no tolerance is allowed here.
    EXPECT_EQ(dim_frame(gpu(), target, dim, brightness).rgba, before.rgba);
  }
}

}  // namespace
}  // namespace quarn::gpu::testing
