/*
 * Starts GTK with gtk_init_check, which fails without ending the process, and turns a failure into
 * an error naming the display it tried.
 */
#include "shell/config_dialog/gtk_start.h"

#include "base/quoted.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <string>

namespace quarn::config_dialog {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

Status try_start_gtk() {
  if (gtk_init_check(nullptr, nullptr)) return {};
  const std::string display = environment("DISPLAY");
  const std::string wayland = environment("WAYLAND_DISPLAY");
  // DISPLAY is named when set, else WAYLAND_DISPLAY.
  if (display.empty() && wayland.empty()) return fail("GTK found no display (DISPLAY is not set)");
  return fail("GTK cannot open the display {}", quoted(display.empty() ? wayland : display));
}

}  // namespace

Status start_gtk() {
  // The function-local static runs try_start_gtk on the first call only.
  static const Status outcome = try_start_gtk();
  return outcome;
}

}  // namespace quarn::config_dialog
