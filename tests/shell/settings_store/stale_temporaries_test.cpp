/*
 * Tests the cleanup of the values file's temporaries. is_temporary_name decides which names count
 * as temporaries, and a Key::set that rewrites the values file removes the stale ones. A temporary
 * locked with flock is kept, and so is one that create_temporary made and its result still holds.
 */
#include "shell/settings_store/stale_temporaries.h"

#include "shell/settings_store/registry_store.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace quarn::registry {
namespace {

// A temporary is the file name, then ".saving-", then exactly six letters or digits, with the file
// name matched case-sensitively. "000000" qualifies; five or seven chars, a '.' or a space do not.
TEST(StaleTemporaries, KnowsOnlyTheNamesItMakes) {
  const struct {
    std::string_view entry;
    bool temporary;
  } cases[] = {
      {"values.saving-AbC123", true}, {"values.saving-000000", true},
      {"values.saving-AbC12", false}, {"values.saving-AbC1234", false},
      {"values.saving-AbC.23", false}, {"values.saving-AbC 23", false},
      {"values.backup", false},        {"values.AbC123", false},
      {"values", false},               {"other.saving-AbC123", false},
      {"xvalues.saving-AbC123", false}, {"Values.saving-AbC123", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_temporary_name(c.entry, "values"), c.temporary) << c.entry;
  }
}

std::set<std::string> names_in(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(StaleTemporaries, ASaveRemovesOnlyTheUnheldTemporariesOfTheValuesFile) {
  testing::TempDir config;
  const Store store(config.path());
  auto created = store.create_key("Software\\Vantrel\\Quarn", Access::all);
  ASSERT_TRUE(created.ok());
  const auto folder = config.path() / "Vantrel" / "Quarn";
  for (const char* name : {"values.saving-stale1", "values.saving-Stale2", "values.saving-held01",
                           "values.backup", "values.saving-short", "other.saving-stale3"}) {
    // "values.saving-short" has only five chars and "values.backup" has no suffix, so neither is a
    // temporary.
    config.write(std::string("Vantrel/Quarn/") + name, "kept by someone");
  }
  const auto elsewhere = config.write("elsewhere", "not ours");
  // A symlink with a temporary's name stays, and its target's content is not touched.
  std::filesystem::create_symlink(elsewhere, folder / "values.saving-link01");
  const FileDescriptor held(::open((folder / "values.saving-held01").c_str(), O_RDONLY));
  // The exclusive flock marks this temporary as in use, so the cleanup must keep it.
  ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);

  ASSERT_TRUE(created->key.set("size", REG_DWORD, std::vector<std::uint8_t>{90, 0, 0, 0}).ok());
  // Only stale1 and Stale2 are gone, since capitals in the suffix still count.
  EXPECT_EQ(names_in(folder),
            (std::set<std::string>{"values", "values.saving-held01", "values.backup",
                                   "values.saving-short", "other.saving-stale3",
                                   "values.saving-link01"}));
  EXPECT_EQ(testing::read_file(elsewhere), "not ours");
}

TEST(StaleTemporaries, ANewTemporaryIsHeldUntilItGoes) {
  testing::TempDir folder;
  auto temporary = create_temporary(folder.path() / "values");
  ASSERT_TRUE(temporary.ok());
  EXPECT_TRUE(is_temporary_name(std::filesystem::path(temporary->path).filename().string(),
                                "values"));
  // The object returned by create_temporary still holds the file, so this cleanup must leave it.
  remove_stale_temporaries(folder.path() / "values");
  EXPECT_TRUE(std::filesystem::exists(temporary->path));
}

}  // namespace
}  // namespace quarn::registry
