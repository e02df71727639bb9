/*
 * Checks the logging layer: the text of one record line, the per-target level filter, capture of
 * records in tests, formatting of arguments only for records that pass, and the file that install
 * opens. install changes logging for the whole process, so each test that calls it ends with
 * install({}) to put back the defaults before the next test runs. While a LogCapture is alive,
 * records reach it even when the installed filter would drop them, as the debug record in
 * LogRecord shows. descriptors_on reads /proc/self/fd, so the last test relies on Linux.
 */
#include "base/log.h"
#include "base/log_capture.h"
#include "base/log_filter.h"
#include "base/log_format.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <vector>

namespace quarn::log {
namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

// The level is padded to five characters, so WARN and INFO get a trailing blank, and every message
// line after the first is indented by four spaces.
TEST(RecordFormat, GoldenLines) {
  // 2025-03-01T08:15:30.123Z
  const system_clock::time_point time{milliseconds(1740816930123)};
  EXPECT_EQ(format_record(time, Level::error, "vantrel_windows", "Preview mode requires window handle", false),
            "[2025-03-01T08:15:30.123Z ERROR vantrel_windows] Preview mode requires window handle\n");
  EXPECT_EQ(format_record(time, Level::warn, "vantrel_core::view", "w", false),
            "[2025-03-01T08:15:30.123Z WARN  vantrel_core::view] w\n");
  EXPECT_EQ(format_record(time, Level::info, "t", "Errors:\nfirst\nsecond", false),
            "[2025-03-01T08:15:30.123Z INFO  t] Errors:\n    first\n    second\n");
  // An empty message still ends in the closing bracket, a blank and the newline; 5 ms past the
  // epoch shows the milliseconds padded to three digits.
  EXPECT_EQ(format_record(system_clock::time_point{milliseconds(5)}, Level::debug, "t", "", false),
            "[1970-01-01T00:00:00.005Z DEBUG t] \n");
  EXPECT_EQ(format_record(time, Level::trace, "t", "x", false),
            "[2025-03-01T08:15:30.123Z TRACE t] x\n");
}

// With colour on, only the level name sits between the ANSI red escape and the reset; the
// brackets, target and message stay plain.
TEST(RecordFormat, ColourWrapsOnlyTheLevel) {
  const system_clock::time_point time{milliseconds(0)};
  EXPECT_EQ(format_record(time, Level::error, "t", "m", true),
            "[1970-01-01T00:00:00.000Z \x1b[31mERROR\x1b[0m t] m\n");
}

TEST(LevelFilter, DirectivesByLongestPrefix) {
  // A filter built from nothing gives error for any target.
  const LevelFilter none;
  EXPECT_EQ(none.level_for("vantrel_core::view"), Level::error);

  // Directives are comma separated and may carry blanks: a bare level sets the default,
  // target=level sets a level for a prefix, and a bare target with no level gets trace.
  const LevelFilter filter =
      LevelFilter::parse("warn, vantrel_core=info,vantrel_core::view=debug,bogus=loud,vantrel_windows");
  // vantrel_core::view matches both vantrel_core and vantrel_core::view; the longer prefix wins,
  // giving debug.
  EXPECT_EQ(filter.level_for("vantrel_core::view"), Level::debug);
  EXPECT_EQ(filter.level_for("vantrel_core::settings"), Level::info);
  EXPECT_EQ(filter.level_for("vantrel_windows"), Level::trace);
  EXPECT_EQ(filter.level_for("other"), Level::warn);
  EXPECT_EQ(filter.level_for("bogus"), Level::warn);  // an unreadable level is skipped
  // OFF yields a default-constructed Threshold, compared as a Threshold rather than as a Level.
  EXPECT_EQ(LevelFilter::parse("OFF").level_for("x"), Threshold());
}

TEST(LogCapture, KeepsRecordsOfEveryLevel) {
  LogCapture capture;
  // The {} is filled in before the record is stored, so the record holds the finished text.
  warn("vantrel_core::settings", "Setting {} ignored", "size");
  debug("vantrel_core::view", "detail");
  const std::vector<Record> expected = {
      {Level::warn, "vantrel_core::settings", "Setting size ignored"},
      {Level::debug, "vantrel_core::view", "detail"},
  };
  EXPECT_EQ(capture.records(), expected);
  // records(target) keeps one target's records; asking for info as well leaves out the debug
  // record.
  EXPECT_EQ(capture.records("vantrel_core::view").size(), 1u);
  EXPECT_TRUE(capture.records("vantrel_core::view", Level::info).empty());
}

// A value that counts how often it is formatted.
struct Counted {
  // Points at a counter the test owns; each formatting increments it and prints the new value.
  int* formatted;
};

}  // namespace
}  // namespace quarn::log

// Formats a Counted by incrementing its counter first and printing the result as an int, so the
// first formatting writes 1.
template <>
struct fmt::formatter<quarn::log::Counted> : fmt::formatter<int> {
  auto format(const quarn::log::Counted& counted, format_context& context) const {
    return fmt::formatter<int>::format(++*counted.formatted, context);
  }
};

namespace quarn::log {
namespace {

TEST(LogRecord, FormatsOnlyTheRecordsThatPass) {
  // Restores the default filter, under which debug records are dropped.
  install({});
  int formatted = 0;
  // The argument of a dropped record is never formatted, so the count stays 0.
  debug("vantrel_core::view", "{}", Counted{&formatted});
  EXPECT_EQ(formatted, 0);
  EXPECT_FALSE(enabled("vantrel_core::view", Level::debug));
  EXPECT_TRUE(enabled("vantrel_core::view", Level::error));

  // With a capture alive the same call passes, formats its argument once and stores the count 1 as
  // the message.
  LogCapture capture;
  debug("vantrel_core::view", "{}", Counted{&formatted});
  EXPECT_EQ(formatted, 1);
  EXPECT_EQ(capture.records(), (std::vector<Record>{{Level::debug, "vantrel_core::view", "1"}}));
}

TEST(LogInstall, WritesRecordsToTheFileAndReportsAnUnopenableOne) {
  quarn::testing::TempDir dir;
  const auto path = dir.path() / "quarn.log";
  // The last field is the file path; the info filter drops the debug record written below.
  install({std::string("info"), std::string("never"), path.string()});
  info("vantrel_core::app", "line one\nline two");
  debug("vantrel_core::app", "filtered out");
  std::string text = quarn::testing::read_file(path);
  // Searching from the blank before INFO keeps the time stamp out of the match; the second message
  // line carries the four-space indent.
  EXPECT_NE(text.find(" INFO  vantrel_core::app] line one\n    line two\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("filtered out"), std::string::npos);

  const auto missing = dir.path() / "no" / "such" / "folder.log";
  std::FILE* errors = std::tmpfile();
  // The folder does not exist, so opening fails; install writes the reason to the stream passed as
  // its second argument.
  install({std::nullopt, std::nullopt, missing.string()}, errors);
  // The write left the stream at its end, so it is rewound before reading back.
  std::rewind(errors);
  char buffer[512] = {};
  const std::size_t read = std::fread(buffer, 1, sizeof buffer - 1, errors);
  std::fclose(errors);
  EXPECT_EQ(std::string(buffer, read),
            "Cannot open log file " + missing.string() + ": No such file or directory\n");
  // Puts back the defaults so later tests do not write to this file.
  install({});
}

// The descriptors of this process open on `path`.
std::vector<int> descriptors_on(const std::filesystem::path& path) {
  std::vector<int> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path(), error) == path) {
      // The entry's file name is the descriptor's number.
      found.push_back(std::stoi(entry.path().filename().string()));
    }
  }
  return found;
}

TEST(LogInstall, KeepsTheLogFileFromProgramsItStarts) {
  quarn::testing::TempDir dir;
  const auto path = dir.path() / "quarn.log";
  install({std::nullopt, std::nullopt, path.string()});
  const std::vector<int> descriptors = descriptors_on(path);
  // install must hold exactly one descriptor on the log file.
  ASSERT_EQ(descriptors.size(), 1u);
  // FD_CLOEXEC makes the descriptor close on exec, so a program started by this process does not
  // inherit the log file.
  EXPECT_NE(::fcntl(descriptors[0], F_GETFD) & FD_CLOEXEC, 0);
  install({});
}

}  // namespace
}  // namespace quarn::log
