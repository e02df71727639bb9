#pragma once
// The logging facade: one logger per target (the module path of the code that
// writes), all writing through one sink in the record format of log_format.h.
// Each module names its own target beside its code:
//
//   log::warn(settings_log_target, "Unknown setting {}", key);
//
// A record is formatted only when its level is enabled for its target.

#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quarn::log {

// The level of a record, from the most to the least important.
enum class Level { error, warn, info, debug, trace };

// Whether records of `level` for `target` are written (or captured).
bool enabled(std::string_view target, Level level);

// Writes one record whose message is already formatted.
void write(std::string_view target, Level level, std::string_view message);

// Formats the message and writes the record. Logging never throws into the code
// that logs: a record that cannot be formatted (out of memory) is dropped.
void write_formatted(std::string_view target, Level level, fmt::string_view format,
                     fmt::format_args args) noexcept;

template <class... Args>
void record(std::string_view target, Level level, fmt::format_string<Args...> format, Args&&... args) {
  if (!enabled(target, level)) return;
  write_formatted(target, level, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  record(target, Level::error, format, std::forward<Args>(args)...);
}
template <class... Args>
void warn(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  record(target, Level::warn, format, std::forward<Args>(args)...);
}
template <class... Args>
void info(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  record(target, Level::info, format, std::forward<Args>(args)...);
}
template <class... Args>
void debug(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  record(target, Level::debug, format, std::forward<Args>(args)...);
}

// The logger's set-up as the environment gives it.
struct Environment {
  std::optional<std::string> filter;  // VANTREL_LOG: level directives; errors only without it
  std::optional<std::string> style;   // VANTREL_LOG_STYLE: "auto", "always" or "never"
  std::optional<std::string> file;    // VANTREL_LOG_FILE: path of the log file
};

Environment read_environment();

// Sets up the filter and the output. When the log file cannot be opened, writes
// "Cannot open log file {}: {}" to `error_output` and keeps standard error.
void install(const Environment& environment, std::FILE* error_output = stderr);

}  // namespace quarn::log
