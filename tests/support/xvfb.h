#pragma once
// An X server of a test process's own (Xvfb): started on demand, stopped by its pid.

#include <sys/types.h>

#include <string>

namespace quarn::testing {

struct XvfbServer {
  pid_t pid = -1;
  std::string display;  // ":N"; empty when the server did not start
};

// Starts Xvfb with one screen of `screen` (such as "1920x1080x24") and waits, at most
// 10 s, until it accepts connections.
XvfbServer start_xvfb(const std::string& screen);

void stop_xvfb(XvfbServer& server);

}  // namespace quarn::testing
