/*
 * Finds out whether the user's locale shows 12 or 24 hours. user_time_picture reads the LC_TIME
 * time picture through a locale object of its own, and system_time_format classifies that picture
 * and logs the result.
 */
#include "core/settings/system/system_time_format.h"

#include "base/log.h"
#include "core/settings/system/log_target.h"
#include "core/settings/system/time_picture.h"

#include <langinfo.h>
#include <locale.h>

namespace quarn {

std::optional<std::string> user_time_picture() {
  const locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return std::nullopt;
  std::string picture = nl_langinfo_l(T_FMT, locale);
  // The picture is copied into a std::string before freelocale, because nl_langinfo_l's text
  // belongs to the locale.
  freelocale(locale);
  return picture;
}

TimeFormat system_time_format() {
  const std::optional<std::string> picture = user_time_picture();
  const TimeFormat format = picture ? time_format_of_picture(*picture) : TimeFormat::Hours24;
  log::info(system_settings_log_target, "System time format: {} hours", time_format_text(format));
  return format;
}

}  // namespace quarn
