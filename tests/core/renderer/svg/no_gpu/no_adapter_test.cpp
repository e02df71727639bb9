// Renderer creation on a computer without a usable GPU, reproduced by pointing the
// Vulkan loader at a driver list that does not exist. Each test sets that before the
// first GPU call of its process (the tests run one process each).

#include "assets/builtin_face.h"
#include "core/renderer/svg/create_svg_renderer.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quarn {
namespace {

// A window whose handles lead nowhere: a surface made from them would fail with
// "Failed to create surface: {}".
class NowhereWindow final : public ClockWindow {
 public:
  Result<NativeWindowHandle> native_window_handle() const override { return NativeWindowHandle{0}; }
  NativeDisplayHandle native_display_handle() const override { return {}; }
  WindowSize inner_size() const override { return {800, 600}; }
};

Settings settings() {
  return resolve_auto_time_format(fill_default_settings(Settings(), builtin_settings()),
                                  [] { return TimeFormat::Hours24; });
}

class NoAdapter : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("VK_ICD_FILENAMES", "/nonexistent/no-driver.json", 1); }
};

TEST_F(NoAdapter, IsNoGpuFoundBeforeAnySurfaceIsMade) {
  auto pending = create_svg_renderer(builtin_face_text(), std::make_shared<NowhereWindow>(), settings());
  ASSERT_FALSE(pending.ok());
  EXPECT_EQ(pending.error().kind, RendererErrorKind::NoGpu);
  EXPECT_EQ(pending.error().message.rfind("Failed to find adapter: ", 0), 0u) << pending.error().message;
}

TEST_F(NoAdapter, LeavesABrokenFaceFatal) {
  auto pending = create_svg_renderer(
      R"(<svg xmlns="http://www.w3.org/2000/svg"><metadata><vantrel><bogus id="z"/></vantrel></metadata></svg>)",
      std::make_shared<NowhereWindow>(), settings());
  ASSERT_FALSE(pending.ok());
  EXPECT_EQ(pending.error().kind, RendererErrorKind::Fatal);
  EXPECT_EQ(pending.error().message, "Errors in the clock metadata:\n<bogus id=\"z\">: unknown tag");
}

}  // namespace
}  // namespace quarn
