#pragma once
// The logging facade: one logger per target (the module path of the code that
// writes), all writing through one sink in the record format of log_format.h.
//
//   quarn::log::warn(quarn::log::target::settings, "Unknown setting {}", key);

#include <spdlog/logger.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quarn::log {

namespace target {
inline constexpr std::string_view windows = "vantrel_windows";
inline constexpr std::string_view platform = "vantrel_platform";
inline constexpr std::string_view app = "vantrel_core::app";
inline constexpr std::string_view view = "vantrel_core::view";
inline constexpr std::string_view timing = "vantrel_core::timing";
inline constexpr std::string_view settings = "vantrel_core::settings";
inline constexpr std::string_view settings_system = "vantrel_core::settings::system";
inline constexpr std::string_view night = "vantrel_core::night";
inline constexpr std::string_view metadata_parser = "vantrel_core::metadata::parser";
inline constexpr std::string_view svg_recolor = "vantrel_core::svg::recolor";
inline constexpr std::string_view svg_raster = "vantrel_core::svg::raster";
inline constexpr std::string_view svg_renderer = "vantrel_core::renderer::svg::renderer";
inline constexpr std::string_view svg_layers = "vantrel_core::renderer::svg::layers";
inline constexpr std::string_view svg_loading = "vantrel_core::renderer::svg::loading";
inline constexpr std::string_view sprite = "vantrel_core::renderer::svg::element::sprite";
inline constexpr std::string_view message = "vantrel_core::renderer::message";
inline constexpr std::string_view gpu = "vantrel_core::renderer::gpu";
}  // namespace target

// The logger of `target`, made on first use and kept to the end of the process.
spdlog::logger& logger(std::string_view target);

inline bool enabled(std::string_view target, spdlog::level::level_enum level) {
  return logger(target).should_log(level);
}

template <class... Args>
void error(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  logger(target).error(format, std::forward<Args>(args)...);
}
template <class... Args>
void warn(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  logger(target).warn(format, std::forward<Args>(args)...);
}
template <class... Args>
void info(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  logger(target).info(format, std::forward<Args>(args)...);
}
template <class... Args>
void debug(std::string_view target, fmt::format_string<Args...> format, Args&&... args) {
  logger(target).debug(format, std::forward<Args>(args)...);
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
