/*
 * Checks how choose_run_mode turns a command line into a run mode. A table of argument lists, each
 * put after a program name, is compared through run_mode_name, so a failure prints readable names
 * and the first argument. Two further tests pass their own predicate in place of the check for an
 * existing entry. The cases cover switches led by / or -, in either case, with a ":value" suffix
 * or a following word, unknown switches, and paths taken either by their extension or because they
 * exist on disk.
 */
#include "shell/launch/run_mode.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quarn::shell {
namespace {

// One row of the table: an argument list and the mode expected for it.
struct ModeCase {
  std::vector<std::string> arguments;  // after the program name
  RunMode mode;
};

// The one-argument call looks at the real file system, so the entries that must exist are made in
// a temporary folder.
TEST(ChooseRunMode, Table) {
  const testing::TempDir folder;
  // The file exists but has an extension outside .svg and .swf, so the only way it can be taken as
  // a face is by existing.
  const std::string text_face = folder.write("face.txt", "not a face").string();
  const std::string existing_folder = folder.path().string();
  // Neither path exists. Only the upper-case one falls back to Screensaver, so ".SVG" does not
  // count as a face extension.
  const std::string missing_upper = (folder.path() / "face.SVG").string();
  const std::string missing_lower = (folder.path() / "face.svg").string();
  const ModeCase cases[] = {
      {{}, RunMode::Screensaver},
      {{"/S"}, RunMode::Screensaver},
      {{"-s"}, RunMode::Screensaver},
      {{"/c:5678"}, RunMode::Settings},
      {{"/C:5678"}, RunMode::Settings},
      {{"-c"}, RunMode::Settings},
      {{"-p", "123"}, RunMode::Preview},
      {{"/p"}, RunMode::Preview},
      {{"/P:1", "77"}, RunMode::Preview},
      {{"/a"}, RunMode::Screensaver},
      {{"--size", "75"}, RunMode::Screensaver},
      {{missing_upper}, RunMode::Screensaver},  // the extension test is case-sensitive
      {{missing_lower}, RunMode::FaceFile},
      {{"clock.swf"}, RunMode::FaceFile},
      {{text_face}, RunMode::FaceFile},
      {{existing_folder}, RunMode::FaceFile},
      {{"/sx"}, RunMode::Screensaver},
      {{""}, RunMode::Screensaver},
  };
  for (const ModeCase& c : cases) {
    // choose_run_mode is given the whole argv, so the program name goes first and the case's
    // arguments follow it.
    std::vector<std::string> arguments{"vantrel-quarn"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(run_mode_name(choose_run_mode(arguments)), run_mode_name(c.mode))
        << (c.arguments.empty() ? "(none)" : c.arguments[0]);
  }
}

// With every entry "existing", "/c" still gives Settings. "/a" is no known switch, so it becomes a
// face file once it exists.
TEST(ChooseRunMode, ASwitchNamedLikeAnExistingEntryIsStillASwitch) {
  const std::vector<std::string> arguments{"vantrel-quarn", "/c"};
  EXPECT_EQ(choose_run_mode(arguments, [](const std::string&) { return true; }), RunMode::Settings);
  const std::vector<std::string> other{"vantrel-quarn", "/a"};
  EXPECT_EQ(choose_run_mode(other, [](const std::string& path) { return path == "/a"; }), RunMode::FaceFile);
}

TEST(ChooseRunMode, TheSwitchHeadIsLowerCasedInFullUnicode) {
  // "/İ" lower-cases to three bytes, so it is no switch however it looks.
  const std::vector<std::string> arguments{"vantrel-quarn", "/\xC4\xB0"};
  // The predicate is false, so an existing entry cannot make this a face file.
  EXPECT_EQ(choose_run_mode(arguments, [](const std::string&) { return false; }), RunMode::Screensaver);
}

}  // namespace
}  // namespace quarn::shell
