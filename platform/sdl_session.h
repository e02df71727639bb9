#pragma once
// SDL's video system, started once and shut down when the event loop and every window
// made by it are gone: a window may outlive the loop that made it (the renderer's
// surface holds it), and SDL closes the X connection the window lives on when it shuts
// down.

#include "base/result.h"

#include <memory>

namespace quarn::platform {

class SdlSession {
 public:
  // Starts SDL's video system on X11. The error is "Cannot start the window system: {}"
  // with SDL's message.
  static Result<std::shared_ptr<SdlSession>> start();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

 private:
  SdlSession() = default;
};

}  // namespace quarn::platform
