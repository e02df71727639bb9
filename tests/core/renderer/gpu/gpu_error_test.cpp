/*
 * Checks small GPU helpers: which failures count as having no GPU, the names given to backend and
 * adapter types, and the byte layout of the uniform structs the shaders read.
 */
#include "core/renderer/gpu/gpu_error.h"
#include "core/renderer/gpu/adapter.h"
#include "core/renderer/gpu/uniforms.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace quarn::gpu {
namespace {

TEST(GpuError, OnlyARefusedDeviceEndsTheRun) {
  // NoAdapter and NoSurface count as having no GPU, while NoDevice does not.
  EXPECT_TRUE((GpuError{GpuFailure::NoAdapter, ""}.no_gpu()));
  EXPECT_TRUE((GpuError{GpuFailure::NoSurface, ""}.no_gpu()));
  EXPECT_FALSE((GpuError{GpuFailure::NoDevice, ""}.no_gpu()));
}

TEST(AdapterNames, AreTheDebugNames) {
  EXPECT_EQ(backend_name(WGPUBackendType::Vulkan), "Vulkan");
  EXPECT_EQ(backend_name(WGPUBackendType::Null), "Null");
  EXPECT_EQ(adapter_type_name(WGPUAdapterType::CPU), "Cpu");
  EXPECT_EQ(adapter_type_name(WGPUAdapterType::DiscreteGPU), "DiscreteGpu");
}

TEST(Uniforms, MatchTheShadersByteForByte) {
  // Transform is a 4x4 float matrix (64 bytes) followed by a four-float pivot, 80 bytes in all.
  EXPECT_EQ(offsetof(Transform, pivot), 64u);
  EXPECT_EQ(sizeof(Transform), 80u);
  // Fade places to_rect at 16 and progress at 32, and the struct is padded to 48 bytes.
  EXPECT_EQ(offsetof(Fade, to_rect), 16u);
  EXPECT_EQ(offsetof(Fade, progress), 32u);
  EXPECT_EQ(sizeof(Fade), 48u);
}

}  // namespace
}  // namespace quarn::gpu
