#include "private_x_server.h"

#include <cstdlib>

namespace quarn::config_dialog::testing {

void PrivateXServer::SetUp() {
  server_ = quarn::testing::start_xvfb("1280x1024x24");
  ASSERT_FALSE(server_.display.empty()) << "Xvfb did not start";
  setenv("DISPLAY", server_.display.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  // The colour chooser keeps its choices in GSettings; keep them in memory.
  setenv("GSETTINGS_BACKEND", "memory", 1);
}

void PrivateXServer::TearDown() { quarn::testing::stop_xvfb(server_); }

// Registered before main runs the tests.
[[maybe_unused]] const ::testing::Environment* const private_x_server =
    ::testing::AddGlobalTestEnvironment(new PrivateXServer);

}  // namespace quarn::config_dialog::testing
