/*
 * The logging facade is built on spdlog. Each target's logger is made on first use and kept in a
 * process-wide registry. Every logger shares one RouterSink, which either formats records to the
 * output file or stores them for a LogCapture. A logger's level comes from the registry's
 * LevelFilter, or is trace for every logger while a capture is active. Whenever install or a
 * capture changes the filter or the capture flag, apply_levels sets the level again on every
 * logger that already exists. The sink and the registry each guard their state with their own
 * mutex, and every function shown takes one of them at a time.
 */
#include "base/log.h"

#include "base/log_capture.h"
#include "base/log_filter.h"
#include "base/log_format.h"
#include "base/utf8.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/sink.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace quarn::log {
namespace {

spdlog::level::level_enum to_spdlog(Level level) {
  switch (level) {
    case Level::trace: return spdlog::level::trace;
    case Level::debug: return spdlog::level::debug;
    case Level::info: return spdlog::level::info;
    case Level::warn: return spdlog::level::warn;
    // error breaks out so that every path, including a value outside the enumeration, ends in the
    // return of err.
    case Level::error: break;
  }
  return spdlog::level::err;
}

spdlog::level::level_enum to_spdlog(Threshold threshold) {
  // An empty threshold ("off") becomes spdlog's off level, which drops every record of that
  // logger.
  return threshold ? to_spdlog(*threshold) : spdlog::level::off;
}

Level from_spdlog(spdlog::level::level_enum level) {
  switch (level) {
    case spdlog::level::trace: return Level::trace;
    case spdlog::level::debug: return Level::debug;
    case spdlog::level::info: return Level::info;
    case spdlog::level::warn: return Level::warn;
    // spdlog's err, critical and off all come back as error.
    default: return Level::error;
  }
}

// The one sink of every logger: writes formatted records to the output file, or
// keeps them while a capture is active.
class RouterSink final : public spdlog::sinks::sink {
 public:
  void log(const spdlog::details::log_msg& msg) override {
    const std::string_view target(msg.logger_name.data(), msg.logger_name.size());
    const std::string_view message(msg.payload.data(), msg.payload.size());
    std::lock_guard lock(mutex_);
    // While capturing, the record is stored unformatted as level, target and message, and nothing
    // reaches the output.
    if (capturing_) {
      captured_.push_back({from_spdlog(msg.level), std::string(target), std::string(message)});
      return;
    }
    const std::string line = format_record(msg.time, from_spdlog(msg.level), target, message, colour_);
    std::fwrite(line.data(), 1, line.size(), output_);
    // The flush after each line means a record is in the file by the time log returns.
    std::fflush(output_);
  }
  void flush() override {
    std::lock_guard lock(mutex_);
    std::fflush(output_);
  }
  // Records keep the one format of log_format.h.
  void set_pattern(const std::string&) override {}
  void set_formatter(std::unique_ptr<spdlog::formatter>) override {}

  void set_output(std::FILE* output, bool colour) {
    std::lock_guard lock(mutex_);
    output_ = output;
    colour_ = colour;
  }
  // Both starting and stopping a capture empty the stored records, so a new capture never sees
  // those of an earlier one.
  void set_capturing(bool on) {
    std::lock_guard lock(mutex_);
    capturing_ = on;
    captured_.clear();
  }
  std::vector<Record> captured() {
    std::lock_guard lock(mutex_);
    // A copy is returned under the lock, so the caller can read it while other threads keep
    // logging.
    return captured_;
  }
  void clear_captured() {
    std::lock_guard lock(mutex_);
    captured_.clear();
  }

 private:
  std::mutex mutex_;
  // Until install runs, records go to standard error without colour.
  std::FILE* output_ = stderr;
  bool colour_ = false;
  bool capturing_ = false;
  std::vector<Record> captured_;
};

// The registry of loggers. It is never destroyed, so that threads still running
// when main returns can log safely.
struct Registry {
  std::mutex mutex;
  std::shared_ptr<RouterSink> sink = std::make_shared<RouterSink>();
  LevelFilter filter;
  bool capturing = false;
  // std::less<> lets find take a string_view without building a string; the logger pointers are
  // never deleted.
  std::map<std::string, spdlog::logger*, std::less<>> loggers;

  spdlog::level::level_enum level_for(std::string_view target) const {
    return to_spdlog(capturing ? Level::trace : filter.level_for(target));
  }
  void apply_levels() {
    for (auto& [name, logger] : loggers) logger->set_level(level_for(name));
  }
};

Registry& registry() {
  static Registry* instance = new Registry;
  return *instance;
}

std::optional<std::string> environment_variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

// The logger of `target`, made on first use and kept to the end of the process.
spdlog::logger& logger(std::string_view target) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto found = r.loggers.find(target);
  if (found != r.loggers.end()) return *found->second;
  auto* made = new spdlog::logger(std::string(target), r.sink);
  // The level is set at creation from the current filter, so a logger made after install or during
  // a capture follows them as well.
  made->set_level(r.level_for(target));
  // Flushing on trace makes spdlog flush after every record, since trace is its lowest level.
  made->flush_on(spdlog::level::trace);
  r.loggers.emplace(std::string(target), made);
  return *made;
}

}  // namespace

// Asking may create the logger; record() relies on this check to skip formatting for disabled
// levels.
bool enabled(std::string_view target, Level level) { return logger(target).should_log(to_spdlog(level)); }

void write(std::string_view target, Level level, std::string_view message) {
  logger(target).log(to_spdlog(level), spdlog::string_view_t(message.data(), message.size()));
}

void write_formatted(std::string_view target, Level level, fmt::string_view format,
                     fmt::format_args args) noexcept {
  try {
    // Any exception from formatting or writing is swallowed here, which keeps the noexcept
    // promise.
    write(target, level, fmt::vformat(format, args));
  } catch (...) {
  }
}

Environment read_environment() {
  return {environment_variable("VANTREL_LOG"), environment_variable("VANTREL_LOG_STYLE"),
          environment_variable("VANTREL_LOG_FILE")};
}

void install(const Environment& environment, std::FILE* error_output) {
  const std::string style = environment.style.value_or("auto");
  std::FILE* output = stderr;
  // A path that is not valid UTF-8 is ignored without any message, and the output stays standard
  // error.
  if (environment.file && utf8::is_valid(*environment.file)) {
    // "w" truncates the file; "e" asks the C library to open it close-on-exec.
    if (std::FILE* file = std::fopen(environment.file->c_str(), "we")) {
      output = file;
    } else {
      std::fprintf(error_output, "Cannot open log file %s: %s\n", environment.file->c_str(),
                   std::strerror(errno));
      std::fflush(error_output);
    }
  }
  // "always" forces colour. "auto" gives colour only when writing to standard error and descriptor
  // 2 is a terminal, so a log file under "auto" gets none. "never" and any unknown style give
  // none.
  const bool colour = style == "always" || (style == "auto" && output == stderr && isatty(2));
  Registry& r = registry();
  r.sink->set_output(output, colour);
  std::lock_guard lock(r.mutex);
  // Without VANTREL_LOG the empty text parses to the default filter, which lets only errors pass.
  r.filter = LevelFilter::parse(environment.filter.value_or(""));
  // Loggers that already exist are re-levelled here; later ones take their level when they are
  // made.
  r.apply_levels();
}

// The sink switches to capturing before the loggers are opened to trace, so a record that passes
// the new level is stored and not written.
LogCapture::LogCapture() {
  Registry& r = registry();
  r.sink->set_capturing(true);
  std::lock_guard lock(r.mutex);
  r.capturing = true;
  r.apply_levels();
}

// Capturing stops and the stored records are dropped before the loggers return to the filter's
// levels.
LogCapture::~LogCapture() {
  Registry& r = registry();
  r.sink->set_capturing(false);
  std::lock_guard lock(r.mutex);
  r.capturing = false;
  r.apply_levels();
}

std::vector<Record> LogCapture::records() const { return registry().sink->captured(); }

std::vector<Record> LogCapture::records(std::string_view target,
                                        Level at_least) const {
  std::vector<Record> matching;
  for (Record& record : records()) {
    // Lower enumerators are more important, so "<= at_least" keeps at_least and everything above
    // it. For example, warn keeps warn and error. The target must match exactly, not as a prefix.
    if (record.target == target && record.level <= at_least) matching.push_back(std::move(record));
  }
  return matching;
}

void LogCapture::clear() { registry().sink->clear_captured(); }

}  // namespace quarn::log
