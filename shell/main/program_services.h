#pragma once
// The clocks and renderers the program's clock view runs with. Making them starts
// the GPU on a thread of its own, so the clock modes make them before the window
// system.

#include "core/view/clock_view.h"

namespace quarn::shell {

ViewServices program_view_services();

}  // namespace quarn::shell
