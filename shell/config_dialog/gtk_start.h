#pragma once
// Starting GTK for the settings window. GTK is started at most once per process;
// the outcome of the first try is kept and given to every later caller.

#include "base/result.h"

namespace quarn::config_dialog {

// Success when GTK runs with a display; an
// error naming the display otherwise. Never ends the process.
Status start_gtk();

}  // namespace quarn::config_dialog
