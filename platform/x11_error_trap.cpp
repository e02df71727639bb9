#include "platform/x11_error_trap.h"

#include <array>

namespace quarn::platform {
namespace {

X11ErrorTrap* innermost = nullptr;
std::optional<std::string> first_error;

int record_error(Display* display, XErrorEvent* event) {
  if (!first_error) {
    std::array<char, 256> text{};
    XGetErrorText(display, event->error_code, text.data(), static_cast<int>(text.size()));
    first_error = text.data();
  }
  return 0;
}

}  // namespace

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
