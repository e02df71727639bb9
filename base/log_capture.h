#pragma once
// Test support: while a LogCapture lives, every record of every target is kept in
// memory instead of being written, whatever the filter says.

#include "base/log.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarn::log {

struct Record {
  Level level;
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
                              Level at_least = Level::trace) const;
  void clear();
};

}  // namespace quarn::log
