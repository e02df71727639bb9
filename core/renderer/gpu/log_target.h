#pragma once
// The log targets of the GPU layer: its own records, and the adapter in use,
// which is reported with the renderer's records where users look for it.

#include <string_view>

namespace quarn::gpu {

inline constexpr std::string_view log_target = "vantrel_core::renderer::gpu";
inline constexpr std::string_view adapter_log_target = "vantrel_core::renderer::svg::renderer";

}  // namespace quarn::gpu
