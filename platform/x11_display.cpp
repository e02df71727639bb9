/*
 * Opens the default X display, retrying a refused connection after a pause that doubles each time.
 */
#include "platform/x11_display.h"

#include <chrono>
#include <thread>

namespace quarn::platform {
namespace {

constexpr int attempts = 5;
constexpr auto first_pause = std::chrono::milliseconds(20);

}  // namespace

Display* open_x11_display() {
  auto pause = first_pause;
  // Five tries with pauses of 20, 40, 80 and 160 ms: at most 300 ms asleep before nullptr.
  for (int attempt = 1;; ++attempt) {
    if (Display* display = XOpenDisplay(nullptr)) return display;
    if (attempt == attempts) return nullptr;
    std::this_thread::sleep_for(pause);
    pause *= 2;
  }
}

}  // namespace quarn::platform
