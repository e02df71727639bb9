#include "platform/x11_error_trap.h"

#include "base/log.h"
#include "platform/log_target.h"

#include <array>

namespace quarn::platform {
namespace {

X11ErrorTrap* innermost = nullptr;
std::optional<std::string> first_error;

std::string error_text(Display* display, const XErrorEvent& event) {
  std::array<char, 256> text{};
  XGetErrorText(display, event.error_code, text.data(), static_cast<int>(text.size()));
  return text.data();
}

int record_error(Display* display, XErrorEvent* event) {
  if (!first_error) first_error = error_text(display, *event);
  return 0;
}

int log_error(Display* display, XErrorEvent* event) {
  log::warn(platform::log_target, "X request {}.{} on 0x{:x} failed: {}", event->request_code, event->minor_code,
            event->resourceid, error_text(display, *event));
  return 0;
}

}  // namespace

X11ErrorLogging::X11ErrorLogging() : previous_(XSetErrorHandler(log_error)) {}

X11ErrorLogging::~X11ErrorLogging() { XSetErrorHandler(previous_); }

X11ErrorTrap::X11ErrorTrap(Display* display)
    : display_(display), previous_(nullptr), outer_(innermost) {
  if (display_ != nullptr) XSync(display_, False);  // earlier requests' errors are not ours
  previous_ = XSetErrorHandler(record_error);
  if (outer_ == nullptr) first_error.reset();
  innermost = this;
}

X11ErrorTrap::~X11ErrorTrap() {
  if (display_ != nullptr) XSync(display_, False);
  innermost = outer_;
  if (outer_ == nullptr) first_error.reset();
  XSetErrorHandler(previous_);
}

std::optional<std::string> X11ErrorTrap::sync() {
  if (display_ != nullptr) XSync(display_, False);
  return first_error;
}

}  // namespace quarn::platform
