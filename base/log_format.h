#pragma once
// The record format: "[<UTC time to the millisecond>Z <LEVEL padded to 5> <target>]
// <message>", with the later lines of a message indented by four blanks.

#include <spdlog/formatter.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace quarn::log {

class RecordFormatter final : public spdlog::formatter {
 public:
  explicit RecordFormatter(bool colour) : colour_(colour) {}
  void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override;
  std::unique_ptr<spdlog::formatter> clone() const override;

 private:
  bool colour_;
};

// One whole record line (with its final line break) as the formatter writes it.
std::string format_record(std::chrono::system_clock::time_point time, spdlog::level::level_enum level,
                          std::string_view target, std::string_view message, bool colour);

}  // namespace quarn::log
