#pragma once
// The clocks and renderers the program's clock view runs with.

#include "core/view/clock_view.h"

namespace quarn::shell {

ViewServices program_view_services();

}  // namespace quarn::shell
