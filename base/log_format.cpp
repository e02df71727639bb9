#include "base/log_format.h"

#include <fmt/format.h>

#include <ctime>
#include <iterator>

namespace quarn::log {
namespace {

const char* level_name(spdlog::level::level_enum level) {
  switch (level) {
    case spdlog::level::trace: return "TRACE";
    case spdlog::level::debug: return "DEBUG";
    case spdlog::level::info: return "INFO ";
    case spdlog::level::warn: return "WARN ";
    default: return "ERROR";
  }
}

const char* level_colour(spdlog::level::level_enum level) {
  switch (level) {
    case spdlog::level::trace: return "\x1b[36m";
    case spdlog::level::debug: return "\x1b[34m";
    case spdlog::level::info: return "\x1b[32m";
    case spdlog::level::warn: return "\x1b[33m";
    default: return "\x1b[31m";
  }
}

template <class Out>
void write_record(Out out, std::chrono::system_clock::time_point time,
                  spdlog::level::level_enum level, std::string_view target,
                  std::string_view message, bool colour) {
  using namespace std::chrono;
  const auto since_epoch = duration_cast<milliseconds>(time.time_since_epoch());
  const auto seconds = floor<std::chrono::seconds>(since_epoch);
  const std::time_t whole = static_cast<std::time_t>(seconds.count());
  std::tm utc{};
  gmtime_r(&whole, &utc);
  const auto millis = (since_epoch - seconds).count();
  out = fmt::format_to(out, "[{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z ", utc.tm_year + 1900,
                       utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
  if (colour) {
    out = fmt::format_to(out, "{}{}\x1b[0m", level_colour(level), level_name(level));
  } else {
    out = fmt::format_to(out, "{}", level_name(level));
  }
  out = fmt::format_to(out, " {}] ", target);
  for (std::size_t start = 0;;) {
    const std::size_t end = message.find('\n', start);
    out = fmt::format_to(out, "{}", message.substr(start, end - start));
    if (end == std::string_view::npos) break;
    out = fmt::format_to(out, "\n    ");
    start = end + 1;
  }
  *out++ = '\n';
}

}  // namespace

void RecordFormatter::format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) {
  write_record(std::back_inserter(dest), msg.time, msg.level,
               std::string_view(msg.logger_name.data(), msg.logger_name.size()),
               std::string_view(msg.payload.data(), msg.payload.size()), colour_);
}

std::unique_ptr<spdlog::formatter> RecordFormatter::clone() const {
  return std::make_unique<RecordFormatter>(colour_);
}

std::string format_record(std::chrono::system_clock::time_point time, spdlog::level::level_enum level,
                          std::string_view target, std::string_view message, bool colour) {
  std::string out;
  write_record(std::back_inserter(out), time, level, target, message, colour);
  return out;
}

}  // namespace quarn::log
