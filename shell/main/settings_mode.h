#pragma once
// The settings window, on the values stored for the program; accepted values are
// saved. Failures are logged; the exit code is 0 in every case.

namespace quarn::shell {

int run_settings_mode();

}  // namespace quarn::shell
