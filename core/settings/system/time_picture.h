#pragma once
// Which hours a locale's time format picture (a strftime format such as "%H:%M:%S")
// shows.

#include "core/settings/time_format.h"

#include <string_view>

namespace quarn {

// Hours12 when a conversion of the picture prints an AM/PM marker or a 12-hour clock
// hour (%p, %P, %r, %I, %l, also with flags, a width or the E and O modifiers);
// otherwise Hours24. "%%" is a literal percent sign, not the start of a conversion.
TimeFormat time_format_of_picture(std::string_view picture);

}  // namespace quarn
