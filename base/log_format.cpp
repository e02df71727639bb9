/*
 * Builds one record line. It holds a UTC timestamp to the millisecond, the level name (optionally
 * wrapped in ANSI colour codes), the target, and then the message. Each line break inside the
 * message is followed by four blanks.
 */
#include "base/log_format.h"

#include <fmt/format.h>

#include <ctime>
#include <iterator>

namespace quarn::log {
namespace {

const char* level_name(Level level) {
  switch (level) {
    case Level::trace: return "TRACE";
    case Level::debug: return "DEBUG";
    // INFO and WARN carry a trailing blank, so every level name is five characters wide and the
    // columns line up.
    case Level::info: return "INFO ";
    case Level::warn: return "WARN ";
    case Level::error: break;
  }
  return "ERROR";
}

const char* level_colour(Level level) {
  switch (level) {
    case Level::trace: return "\x1b[36m";
    case Level::debug: return "\x1b[34m";
    case Level::info: return "\x1b[32m";
    case Level::warn: return "\x1b[33m";
    case Level::error: break;
  }
  return "\x1b[31m";
}

template <class Out>
void write_record(Out out, std::chrono::system_clock::time_point time,
                  Level level, std::string_view target,
                  std::string_view message, bool colour) {
  using namespace std::chrono;
  const auto since_epoch = duration_cast<milliseconds>(time.time_since_epoch());
  // floor, not truncation, keeps the millisecond part in 0 to 999 for times before the epoch:
  // -1500 ms gives -2 s and 500 ms.
  const auto seconds = floor<std::chrono::seconds>(since_epoch);
  const std::time_t whole = static_cast<std::time_t>(seconds.count());
  std::tm utc{};
  gmtime_r(&whole, &utc);
  const auto millis = (since_epoch - seconds).count();
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  out = fmt::format_to(out, "[{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z ", utc.tm_year + 1900,
                       utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
  if (colour) {
    // The reset code follows the name, so the colour covers only the level.
    out = fmt::format_to(out, "{}{}\x1b[0m", level_colour(level), level_name(level));
  } else {
    out = fmt::format_to(out, "{}", level_name(level));
  }
  out = fmt::format_to(out, " {}] ", target);
  for (std::size_t start = 0;;) {
    const std::size_t end = message.find('\n', start);
    // For the last line end is npos, and substr clamps the oversized length to the rest of the
    // message.
    out = fmt::format_to(out, "{}", message.substr(start, end - start));
    if (end == std::string_view::npos) break;
    // "a\nb" becomes "a", a line break, four blanks and "b", then the final line break.
    out = fmt::format_to(out, "\n    ");
    start = end + 1;
  }
  *out++ = '\n';
}

}  // namespace

std::string format_record(std::chrono::system_clock::time_point time, Level level,
                          std::string_view target, std::string_view message, bool colour) {
  std::string out;
  write_record(std::back_inserter(out), time, level, target, message, colour);
  return out;
}

}  // namespace quarn::log
