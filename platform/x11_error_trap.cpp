#include "platform/x11_error_trap.h"

#include "base/log.h"
#include "platform/log_target.h"

#include <array>
#include <atomic>
#include <mutex>

namespace quarn::platform {
namespace {

// Each thread's traps and the first error they recorded: the server's answers reach
// the handler on the thread that waits for them.
thread_local X11ErrorTrap* innermost = nullptr;
thread_local std::optional<std::string> first_error;

// The handler is the process's: the first trap set anywhere installs the recording
// one, the last trap gone puts back the handler it found, which takes the errors of
// threads that set no trap meanwhile.
std::mutex handler_mutex;
int traps_set = 0;  // guarded by handler_mutex
std::atomic<XErrorHandler> handler_outside_traps{nullptr};

std::string error_text(Display* display, const XErrorEvent& event) {
  std::array<char, 256> text{};
  XGetErrorText(display, event.error_code, text.data(), static_cast<int>(text.size()));
  return text.data();
}

int record_error(Display* display, XErrorEvent* event) {
  if (innermost == nullptr) {
    const XErrorHandler outside = handler_outside_traps.load();
    return outside != nullptr && outside != record_error ? outside(display, event) : 0;
  }
  if (!first_error) first_error = error_text(display, *event);
  return 0;
}

void install_recording_handler() {
  std::lock_guard lock(handler_mutex);
  if (traps_set++ == 0) handler_outside_traps.store(XSetErrorHandler(record_error));
}

void restore_handler() {
  std::lock_guard lock(handler_mutex);
  if (--traps_set == 0) XSetErrorHandler(handler_outside_traps.load());
}

int log_error(Display* display, XErrorEvent* event) {
  log::warn(platform::log_target, "X request {}.{} on 0x{:x} failed: {}", event->request_code, event->minor_code,
            event->resourceid, error_text(display, *event));
  return 0;
}

}  // namespace

X11ErrorLogging::X11ErrorLogging() : previous_(XSetErrorHandler(log_error)) {}

X11ErrorLogging::~X11ErrorLogging() { XSetErrorHandler(previous_); }

X11ErrorTrap::X11ErrorTrap(Display* display) : display_(display), outer_(innermost) {
  if (display_ != nullptr) XSync(display_, False);  // earlier requests' errors are not ours
  install_recording_handler();
  if (outer_ == nullptr) first_error.reset();
  innermost = this;
}

X11ErrorTrap::~X11ErrorTrap() {
  if (display_ != nullptr) XSync(display_, False);
  innermost = outer_;
  if (outer_ == nullptr) first_error.reset();
  restore_handler();
}

std::optional<std::string> X11ErrorTrap::sync() {
  if (display_ != nullptr) XSync(display_, False);
  return first_error;
}

}  // namespace quarn::platform
