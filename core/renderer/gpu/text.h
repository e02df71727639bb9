#pragma once
// Texts across the WebGPU C API, which passes them as a pointer and a length.

#include "core/renderer/gpu/webgpu_api.h"

#include <cstring>
#include <string_view>

namespace quarn::gpu {

inline WGPUStringView to_wgpu(std::string_view text) { return {text.data(), text.size()}; }

// The absent text (no label), as opposed to the empty one.
inline constexpr WGPUStringView no_text{nullptr, WGPU_STRLEN};

inline std::string_view from_wgpu(WGPUStringView text) {
  if (text.data == nullptr) return {};
  if (text.length == WGPU_STRLEN) return {text.data, std::strlen(text.data)};
  return {text.data, text.length};
}

}  // namespace quarn::gpu
