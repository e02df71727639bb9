/*
 * Checks that formatting a RendererError through fmt prints only its message, without its kind,
 * both alone and inside a larger format string.
 */
#include "core/view/renderer_error_format.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(RendererErrorFormat, PrintsTheMessageAlone) {
  EXPECT_EQ(fmt::format("Renderer creation failed: {}",
                        RendererError{RendererErrorKind::Fatal, "Failed to create device: lost"}),
            "Renderer creation failed: Failed to create device: lost");
  EXPECT_EQ(fmt::format("{}", RendererError{RendererErrorKind::NoGpu, "Failed to find adapter: none"}),
            "Failed to find adapter: none");
}

}  // namespace
}  // namespace quarn
