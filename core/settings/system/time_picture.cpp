#include "core/settings/system/time_picture.h"

namespace quarn {
namespace {

bool is_flag(char c) { return c == '_' || c == '-' || c == '0' || c == '^' || c == '#'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool shows_12_hours(char conversion) {
  switch (conversion) {
    case 'p': case 'P': case 'r': case 'I': case 'l':
      return true;
    default:
      return false;
  }
}

// The index of the conversion character of the conversion that starts with the "%"
// at `percent`; the picture's size when it ends first.
std::size_t conversion_at(std::string_view picture, std::size_t percent) {
  std::size_t i = percent + 1;
  while (i < picture.size() && is_flag(picture[i])) ++i;
  while (i < picture.size() && is_digit(picture[i])) ++i;
  if (i < picture.size() && (picture[i] == 'E' || picture[i] == 'O')) ++i;
  return i;
}

}  // namespace

TimeFormat time_format_of_picture(std::string_view picture) {
  for (std::size_t i = 0; i < picture.size(); ++i) {
    if (picture[i] != '%') continue;
    i = conversion_at(picture, i);
    if (i < picture.size() && shows_12_hours(picture[i])) return TimeFormat::Hours12;
  }
  return TimeFormat::Hours24;
}

}  // namespace quarn
