#pragma once
// Printing a RendererError prints its message alone, whatever its kind:
//
//   log::error(app_log_target, "Renderer creation failed: {}", error);

#include "core/view/clock_renderer.h"

#include <fmt/format.h>

template <>
struct fmt::formatter<quarn::RendererError> : fmt::formatter<std::string_view> {
  template <class FormatContext>
  auto format(const quarn::RendererError& error, FormatContext& context) const {
    return fmt::formatter<std::string_view>::format(error.message, context);
  }
};
