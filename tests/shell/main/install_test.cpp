// The program as `cmake --install` lays it out, put into a folder of the test's own
// through DESTDIR: it finds every library there, runs from there as a user starts it,
// and nothing installed points back into the source or build folder.

#include "program_run.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace quarn::shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ProgramRun;
using testing::run_command;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Runs `command` through the shell: its standard output and error, then "exit N"
// with its exit status.
std::string run_with_status(const std::string& command) {
  return run_command("{ " + command + "; } 2>&1; echo \"exit $?\"").value_or("(could not run)");
}

bool is_elf(const fs::path& path) { return quarn::testing::read_file(path).starts_with("\x7f" "ELF"); }

// The bytes a file holds apart from debug information, which names the source files
// for a debugger by design.
std::string content_without_debug_info(const fs::path& path, const fs::path& scratch) {
  if (!is_elf(path)) return quarn::testing::read_file(path);
  const fs::path stripped = scratch / "stripped";
  const std::string output = run_with_status("objcopy --strip-debug " + quoted(path) + " " + quoted(stripped));
  EXPECT_EQ(output, "exit 0\n") << path;
  return quarn::testing::read_file(stripped);
}

// "NAME => PATH (ADDRESS)" and "NAME => not found" lines of ldd: the resolved paths.
std::vector<std::string> resolved_libraries(const std::string& ldd_output) {
  std::vector<std::string> paths;
  std::istringstream lines(ldd_output);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t arrow = line.find(" => ");
    if (arrow == std::string::npos) continue;
    const std::string rest = line.substr(arrow + 4);
    paths.push_back(rest.substr(0, rest.find(" (")));
  }
  return paths;
}

// The value of the RUNPATH entry in readelf's dynamic section listing; empty when
// there is none.
std::string runpath(const std::string& dynamic_section) {
  const std::string label = "Library runpath: [";
  const std::size_t at = dynamic_section.find(label);
  if (at == std::string::npos) return {};
  const std::size_t start = at + label.size();
  return dynamic_section.substr(start, dynamic_section.find(']', start) - start);
}

class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string output = run_with_status("DESTDIR=" + quoted(destdir_.path()) + " " + quoted(QUARN_CMAKE) +
                                               " --install " + quoted(QUARN_BUILD_DIR));
    ASSERT_TRUE(output.ends_with("exit 0\n")) << output;
  }

  // A path under the installation prefix, inside the test's DESTDIR.
  fs::path installed(const fs::path& relative) const {
    return destdir_.path() / fs::path(QUARN_INSTALL_PREFIX).relative_path() / relative;
  }
  fs::path program() const { return installed(fs::path(QUARN_INSTALL_BINDIR) / "vantrel-quarn"); }

  // Every installed regular file, relative to the prefix, in order.
  std::vector<std::string> installed_files() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(installed(""))) {
      if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(installed("")).string());
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  // The environment of a run: nothing from the caller helps it find its libraries.
  static std::map<std::string, std::string> plain_environment() { return {{"LD_LIBRARY_PATH", ""}}; }

  quarn::testing::TempDir destdir_;
};

TEST_F(Installed, HoldsTheProgramItsLibraryIconsAndDesktopEntry) {
  const fs::path bin = QUARN_INSTALL_BINDIR;
  const fs::path icons = fs::path(QUARN_INSTALL_DATADIR) / "icons/hicolor";
  std::vector<std::string> expected{
      (bin / "vantrel-quarn").string(),
      (fs::path(QUARN_INSTALL_LIBDIR) / "vantrel-quarn/libwebgpu_wrapper.so").string(),
      (fs::path(QUARN_INSTALL_DATADIR) / "applications/vantrel-quarn.desktop").string(),
      (icons / "scalable/apps/vantrel-quarn.svg").string()};
  for (const char* size : {"16x16", "24x24", "32x32", "48x48", "64x64", "256x256"}) {
    expected.push_back((icons / size / "apps/vantrel-quarn.png").string());
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(installed_files(), expected);
}

TEST_F(Installed, TheProgramFindsEveryLibraryThroughARunPathOfItsOwn) {
  const std::string dynamic_section = run_with_status("readelf -d " + quoted(program()));
  const std::string search_path = runpath(dynamic_section);
  EXPECT_TRUE(search_path.starts_with("$ORIGIN/")) << dynamic_section;
  EXPECT_EQ(search_path.find(':'), std::string::npos) << search_path;
  EXPECT_EQ(dynamic_section.find("Library rpath:"), std::string::npos) << dynamic_section;

  const std::string ldd = run_with_status("env -u LD_LIBRARY_PATH ldd " + quoted(program()));
  ASSERT_TRUE(ldd.ends_with("exit 0\n")) << ldd;
  EXPECT_EQ(ldd.find("not found"), std::string::npos) << ldd;
  const fs::path webgpu = installed(fs::path(QUARN_INSTALL_LIBDIR) / "vantrel-quarn/libwebgpu_wrapper.so");
  bool found_webgpu = false;
  for (const std::string& path : resolved_libraries(ldd)) {
    EXPECT_FALSE(path.starts_with(QUARN_SOURCE_DIR) || path.starts_with(QUARN_BUILD_DIR)) << path;
    std::error_code error;
    if (fs::equivalent(path, webgpu, error)) found_webgpu = true;
  }
  EXPECT_TRUE(found_webgpu) << "the WebGPU library is not taken from " << webgpu << ":\n" << ldd;
}

TEST_F(Installed, NothingInstalledPointsIntoTheSourceOrBuildFolder) {
  const quarn::testing::TempDir scratch;
  for (const std::string& file : installed_files()) {
    const std::string content = content_without_debug_info(installed(file), scratch.path());
    EXPECT_EQ(content.find(QUARN_SOURCE_DIR), std::string::npos) << file;
    EXPECT_EQ(content.find(QUARN_BUILD_DIR), std::string::npos) << file;
  }
}

TEST_F(Installed, PreviewWithoutAHandleEndsAtOnce) {
  ProgramRun run({"/p"}, plain_environment(), program());
  EXPECT_EQ(run.wait_exit(), 1) << run.error_output();
  EXPECT_NE(run.log().find("Preview mode requires window handle"), std::string::npos)
      << run.log() << run.error_output();
}

TEST_F(Installed, DrawsTheClockAndAKeyEndsIt) {
  ProgramRun run({}, plain_environment(), program());
  ASSERT_TRUE(run.wait_for_log("First frame rendered")) << run.log() << run.error_output();
  ASSERT_TRUE(testing::press_space_on_the_clock());
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_NE(run.log().find("Exiting: key pressed"), std::string::npos) << run.log();
}

TEST_F(Installed, TheDesktopEntryIsValid) {
  const fs::path entry = installed(fs::path(QUARN_INSTALL_DATADIR) / "applications/vantrel-quarn.desktop");
  EXPECT_EQ(run_with_status("desktop-file-validate " + quoted(entry)), "exit 0\n");
}

}  // namespace
}  // namespace quarn::shell
