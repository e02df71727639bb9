// Every kept input of every fuzz target, run through the target's entry: the seeds
// under tests/fuzz/corpus/<target> and the inputs that once failed under
// tests/fuzz/regressions/<target>. An input that fails again crashes this test.

#include "tests/fuzz/entry/fuzz_entries.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quarn::fuzz {
namespace {

// The test runs in the source folder.
const std::filesystem::path kept_inputs = "tests/fuzz";

std::vector<std::filesystem::path> inputs_in(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> target_names() {
  std::vector<std::string> names;
  for (const Target& target : targets()) names.emplace_back(target.name);
  return names;
}

class ReplayTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayTest, RunsEveryKeptInput) {
  const Target& target = *find_target(GetParam());
  const auto seeds = inputs_in(kept_inputs / "corpus" / target.name);
  EXPECT_FALSE(seeds.empty()) << "no seeds for " << target.name;
  auto inputs = seeds;
  const auto regressions = inputs_in(kept_inputs / "regressions" / target.name);
  inputs.insert(inputs.end(), regressions.begin(), regressions.end());
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.string());
    target.run(testing::read_file(input));
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, ReplayTest, ::testing::ValuesIn(target_names()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quarn::fuzz
