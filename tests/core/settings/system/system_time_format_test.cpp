/*
 * Tests system_time_format and user_time_picture, which read the time picture of the locale the
 * environment names and classify it as 12 or 24 hours. Each fixture clears LC_ALL, LC_TIME, LANG
 * and LOCPATH through LocaleEnvironment for the test and restores them afterwards. It also
 * captures log records, so the info message of each call can be checked. The 12-hour case builds a
 * private locale with localedef in a temporary folder and points LOCPATH at it.
 */
#include "core/settings/system/system_time_format.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "core/settings/system/log_target.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarn {
namespace {

// Sets locale variables for one test and restores them afterwards.
class LocaleEnvironment {
 public:
  // Saves each variable's value, or nullopt when it is unset, in the order of names. It then
  // unsets the variable so the host's locale cannot reach the test.
  LocaleEnvironment() {
    for (const char* name : names) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  // Walks names by index and relies on saved_ holding one entry per name from the constructor.
  // Variables that were unset are unset again rather than set to empty.
  ~LocaleEnvironment() {
    for (std::size_t i = 0; i < std::size(names); ++i) {
      if (saved_[i]) {
        setenv(names[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(names[i]);
      }
    }
  }
  void set(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

 private:
  static constexpr const char* names[] = {"LC_ALL", "LC_TIME", "LANG", "LOCPATH"};
  std::vector<std::optional<std::string>> saved_;
};

// The LC_TIME category of a small locale with a 12-hour time format.
constexpr std::string_view twelve_hour_source = R"(LC_TIME
abday "Sun";"Mon";"Tue";"Wed";"Thu";"Fri";"Sat"
day "Sunday";"Monday";"Tuesday";"Wednesday";"Thursday";"Friday";"Saturday"
abmon "Jan";"Feb";"Mar";"Apr";"May";"Jun";"Jul";"Aug";"Sep";"Oct";"Nov";"Dec"
mon "January";"February";"March";"April";"May";"June";"July";"August";"September";"October";"November";"December"
d_t_fmt "%a %d %b %Y %r"
d_fmt "%m/%d/%Y"
t_fmt "%I:%M:%S %p"
am_pm "AM";"PM"
t_fmt_ampm "%I:%M:%S %p"
END LC_TIME
)";

// glibc's newlocale does not free its copy of a set LOCPATH; that is not ours to report.
TimeFormat system_time_format_with_locpath() {
#if defined(__SANITIZE_ADDRESS__)
  const __lsan::ScopedDisabler glibc_keeps_locpath;
#endif
  return system_time_format();
}

class SystemTimeFormat : public ::testing::Test {
 protected:
  std::vector<std::string> info_messages() const {
    std::vector<std::string> messages;
    // Only records of system_settings_log_target are read, and each one must be at info level.
    for (const log::Record& record : capture_.records(system_settings_log_target)) {
      EXPECT_EQ(record.level, log::Level::info);
      messages.push_back(record.message);
    }
    return messages;
  }

  LocaleEnvironment environment_;
  log::LogCapture capture_;
};

TEST_F(SystemTimeFormat, TwentyFourHourLocale) {
  environment_.set("LC_TIME", "C");
  EXPECT_EQ(user_time_picture(), std::optional<std::string>("%H:%M:%S"));
  EXPECT_EQ(system_time_format(), TimeFormat::Hours24);
  EXPECT_EQ(info_messages(), std::vector<std::string>{"System time format: 24 hours"});
}

TEST_F(SystemTimeFormat, AFailedQueryGivesTwentyFourHours) {
  // An unknown locale name makes the picture query give nullopt. The classification then falls
  // back to 24 hours and logs the same message.
  environment_.set("LC_ALL", "xx_NOWHERE.UTF-8");
  EXPECT_EQ(user_time_picture(), std::nullopt);
  EXPECT_EQ(system_time_format(), TimeFormat::Hours24);
  EXPECT_EQ(info_messages(), std::vector<std::string>{"System time format: 24 hours"});
}

TEST_F(SystemTimeFormat, TwelveHourLocaleWithoutTouchingTheProcessLocale) {
  testing::TempDir folder;
  const std::string source = folder.write("twelve", twelve_hour_source).string();
  const std::string target = (folder.path() / "quarntwelve").string();
  // localedef warns about the categories the source leaves out; -c writes it anyway.
  const std::string command =
      "localedef -c -f ANSI_X3.4-1968 -i '" + source + "' '" + target + "' >/dev/null 2>&1";
  // The test is skipped, not failed, when the shell cannot run or localedef leaves no LC_TIME file
  // in the target folder.
  if (std::system(command.c_str()) == -1 || !std::filesystem::exists(target + "/LC_TIME")) {
    GTEST_SKIP() << "localedef cannot build a test locale here";
  }
  environment_.set("LOCPATH", folder.path().string());
  environment_.set("LC_TIME", "quarntwelve");
  // The process locale is copied before the query, so the last check shows that the query leaves
  // the process's LC_TIME as it was.
  const std::string process_locale = std::setlocale(LC_TIME, nullptr);

  EXPECT_EQ(system_time_format_with_locpath(), TimeFormat::Hours12);
  // A second call gives the same result and logs again, one message per call.
  EXPECT_EQ(system_time_format_with_locpath(), TimeFormat::Hours12);
  EXPECT_EQ(info_messages(),
            (std::vector<std::string>{"System time format: 12 hours", "System time format: 12 hours"}));
  EXPECT_EQ(std::setlocale(LC_TIME, nullptr), process_locale);
}

}  // namespace
}  // namespace quarn
