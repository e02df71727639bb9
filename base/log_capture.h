#pragma once
// Test support: while a LogCapture lives, every record of every target is kept in
// memory instead of being written, whatever the filter says.

#include <spdlog/common.h>

#include <string>
#include <vector>

namespace quarn::log {

struct Record {
  spdlog::level::level_enum level;
  std::string target;
  std::string message;
  bool operator==(const Record&) const = default;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Record> records() const;
  // The records of one target at one level or above.
  std::vector<Record> records(std::string_view target,
                              spdlog::level::level_enum at_least = spdlog::level::trace) const;
  void clear();
};

}  // namespace quarn::log
