/*
 * Tests Store and Key: keys become folders under the config folder, and the values live in one
 * text file, values, with a header, one "type hex name" line per value and a closing end line. The
 * tests cover case-insensitive paths and names, queries into buffers that are too small, deletes,
 * leftover temporary files, read-only and closed keys, rejected paths and names, a store with no
 * config folder, a damaged values file, and how the config folder is found from the environment.
 */
#include "shell/settings_store/registry_store.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "shell/settings_store/log_target.h"
#include "tests/shell/settings_store/scoped_variable.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace quarn::registry {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::string_view key_path = "Software\\Vantrel\\Quarn";

class RegistryStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path key_folder() const { return config.path() / "Vantrel" / "Quarn"; }
  std::string values_text() const { return testing::read_file(key_folder() / "values"); }
  Key create() {
    auto created = store.create_key(key_path, Access::all);
    EXPECT_TRUE(created.ok()) << created.error().message;
    return std::move(created->key);
  }
  // The value `name` as a query with a large buffer finds it.
  std::pair<std::uint32_t, Bytes> query(const Key& key, std::string_view name) {
    Bytes buffer(100);
    const auto answer = key.query(name, buffer);
    EXPECT_TRUE(answer.ok()) << answer.error().message;
    // A failed query yields a type of 0 with no bytes after the EXPECT above has already reported
    // it.
    if (!answer.ok()) return {};
    buffer.resize(answer->size);
    return {answer->type, buffer};
  }

  testing::TempDir config;
  Store store{config.path()};
};

TEST_F(RegistryStoreTest, CreatesTheKeyFolderOnceAndOpensItLater) {
  // Before any create, the key folder does not exist, so open_key fails.
  EXPECT_EQ(store.open_key(key_path, Access::read).error(),
            (RegistryError{ErrorCode::not_found, "No such file or directory"}));
  auto first = store.create_key(key_path, Access::all);
  ASSERT_TRUE(first.ok()) << first.error().message;
  EXPECT_TRUE(first->created);
  EXPECT_TRUE(std::filesystem::is_directory(key_folder()));
  // The SOFTWARE spelling reaches the same key because paths ignore case, and created is false
  // because the folder already exists.
  auto second = store.create_key("SOFTWARE\\Vantrel\\Quarn", Access::all);
  ASSERT_TRUE(second.ok());
  EXPECT_FALSE(second->created);
  EXPECT_TRUE(store.open_key(key_path, Access::read).ok());
}

TEST_F(RegistryStoreTest, KeepsRawTypesAndBytes) {
  Key key = create();
  const Bytes big_endian{0, 0, 0, 1};
  const Bytes odd{0x41, 0x00, 0x42};
  ASSERT_TRUE(key.set("seconds", REG_DWORD_BIG_ENDIAN, big_endian).ok());
  // Type 42 is no known registry type, yet it is stored and answered unchanged.
  ASSERT_TRUE(key.set("odd", 42, odd).ok());
  ASSERT_TRUE(key.set("empty", REG_BINARY, {}).ok());
  EXPECT_EQ(query(key, "seconds"), std::pair(REG_DWORD_BIG_ENDIAN, big_endian));
  EXPECT_EQ(query(key, "odd"), std::pair(std::uint32_t{42}, odd));
  EXPECT_EQ(query(key, "empty"), std::pair(REG_BINARY, Bytes{}));
  // Each line holds the decimal type, the bytes as hex and the name. An empty value is written as
  // "-".
  EXPECT_EQ(values_text(),
            "vantrel-registry-values 1\n"
            "5 00000001 seconds\n"
            "42 410042 odd\n"
            "3 - empty\n"
            "end\n");
}

TEST_F(RegistryStoreTest, ValueNamesIgnoreCaseAndKeepTheirFirstSpelling) {
  Key key = create();
  ASSERT_TRUE(key.set("Seconds", REG_DWORD, Bytes{1, 0, 0, 0}).ok());
  // The second set replaces the bytes of the first entry, and the file keeps the first spelling,
  // Seconds.
  ASSERT_TRUE(key.set("SECONDS", REG_DWORD, Bytes{0, 0, 0, 0}).ok());
  EXPECT_EQ(query(key, "seconds"), std::pair(REG_DWORD, Bytes{0, 0, 0, 0}));
  EXPECT_EQ(values_text(), "vantrel-registry-values 1\n4 00000000 Seconds\nend\n");
}

TEST_F(RegistryStoreTest, AnswersMoreDataWithTheNeededSize) {
  Key key = create();
  ASSERT_TRUE(key.set("wave", REG_SZ, Bytes{1, 2, 3, 4, 5}).ok());
  // A 4-byte buffer is too small for 5 bytes: the answer gives more_data, the needed size and the
  // type, and the buffer stays untouched.
  Bytes small(4, 0xEE);
  const auto answer = key.query("wave", small);
  ASSERT_TRUE(answer.ok());
  EXPECT_TRUE(answer->more_data);
  EXPECT_EQ(answer->size, 5u);
  EXPECT_EQ(answer->type, REG_SZ);
  EXPECT_EQ(small, Bytes(4, 0xEE));
  // A retry with the answered size gets all the data.
  Bytes exact(5);
  const auto again = key.query("wave", exact);
  ASSERT_TRUE(again.ok());
  EXPECT_FALSE(again->more_data);
  EXPECT_EQ(exact, (Bytes{1, 2, 3, 4, 5}));
}

TEST_F(RegistryStoreTest, DeletesValuesAndTakesAMissingOneAsDone) {
  Key key = create();
  ASSERT_TRUE(key.set("wave", REG_DWORD, Bytes{1, 0, 0, 0}).ok());
  ASSERT_TRUE(key.set("size", REG_DWORD, Bytes{90, 0, 0, 0}).ok());
  // WAVE removes wave. Repeating the delete or deleting a name never set still succeeds.
  EXPECT_TRUE(key.delete_value("WAVE").ok());
  EXPECT_TRUE(key.delete_value("wave").ok());
  EXPECT_TRUE(key.delete_value("never_there").ok());
  Bytes buffer(8);
  EXPECT_EQ(key.query("wave", buffer).error().code, ErrorCode::not_found);
  EXPECT_EQ(values_text(), "vantrel-registry-values 1\n4 5a000000 size\nend\n");
}

TEST_F(RegistryStoreTest, ChangesLeaveNoTemporaryFiles) {
  Key key = create();
  ASSERT_TRUE(key.set("a", REG_DWORD, Bytes{1, 0, 0, 0}).ok());
  ASSERT_TRUE(key.set("b", REG_DWORD, Bytes{1, 0, 0, 0}).ok());
  ASSERT_TRUE(key.delete_value("a").ok());
  std::vector<std::string> names;
  // Only values remains after two sets and a delete, so no temporary file survives a change.
  for (const auto& entry : std::filesystem::directory_iterator(key_folder())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"values"});
}

TEST_F(RegistryStoreTest, AReadKeyRefusesChanges) {
  // create() then close() leaves the folder in place for a read-only open.
  create().close();
  auto key = store.open_key(key_path, Access::read);
  ASSERT_TRUE(key.ok());
  const RegistryError denied{ErrorCode::access_denied, "Permission denied"};
  EXPECT_EQ(key->set("wave", REG_DWORD, Bytes{1, 0, 0, 0}).error(), denied);
  EXPECT_EQ(key->delete_value("wave").error(), denied);
}

TEST_F(RegistryStoreTest, CountsOpenKeysUntilClosed) {
  EXPECT_EQ(store.open_keys(), 0);
  Key created = create();
  auto opened = store.open_key(key_path, Access::read);
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(store.open_keys(), 2);
  // Moving a key transfers its count without adding one, and closing it twice lowers the count
  // only once.
  Key moved = std::move(opened).value();
  EXPECT_EQ(store.open_keys(), 2);
  moved.close();
  moved.close();
  EXPECT_EQ(store.open_keys(), 1);
  {
    // The key moved into scoped is closed when scoped leaves the block, which brings the count to
    // zero.
    Key scoped = std::move(created);
  }
  EXPECT_EQ(store.open_keys(), 0);
}

TEST_F(RegistryStoreTest, AClosedKeyRefusesEverything) {
  Key key = create();
  key.close();
  Bytes buffer(4);
  EXPECT_EQ(key.query("wave", buffer).error().code, ErrorCode::invalid_handle);
  EXPECT_EQ(key.set("wave", REG_DWORD, buffer).error().code, ErrorCode::invalid_handle);
  EXPECT_EQ(key.delete_value("wave").error().code, ErrorCode::invalid_handle);
}

TEST_F(RegistryStoreTest, RefusesPathsAndNamesItCannotHold) {
  // Refused in order: a path not under Software, a ".." part, a slash, an empty part, a trailing
  // and a leading backslash, a "." part and an empty path.
  for (const std::string_view path :
       {"Vantrel\\Quarn", "Software\\..\\Quarn", "Software\\a/b", "Software\\\\Quarn",
        "Software\\Quarn\\", "\\Software\\Quarn", "Software\\.", ""}) {
    EXPECT_EQ(store.create_key(path, Access::all).error().code, ErrorCode::invalid_parameter)
        << path;
  }
  Key key = create();
  // Names with an embedded NUL, or a lone 0xFF byte, which is not valid UTF-8, are refused.
  const std::string with_nul("a\0b", 3);
  EXPECT_EQ(key.set(with_nul, REG_DWORD, {}).error().code, ErrorCode::invalid_parameter);
  EXPECT_EQ(key.set("\xff", REG_DWORD, {}).error().code, ErrorCode::invalid_parameter);
}

TEST_F(RegistryStoreTest, WithoutAConfigFolderNoKeyExists) {
  // Without a config folder, even create_key cannot make a key.
  const Store nowhere(std::nullopt);
  EXPECT_EQ(nowhere.open_key(key_path, Access::read).error().code, ErrorCode::not_found);
  EXPECT_EQ(nowhere.create_key(key_path, Access::all).error().code, ErrorCode::not_found);
}

TEST_F(RegistryStoreTest, ADamagedValuesFileHoldsNoValuesUntilTheNextChange) {
  Key key = create();
  // The header and one value line are there, but the end line is missing.
  const std::string damaged = "vantrel-registry-values 1\n4 01000000 seconds\n";
  config.write("Vantrel/Quarn/values", damaged);
  log::LogCapture capture;
  Bytes buffer(8);
  // The damaged file reads as holding no values, so even the value written in it is not found.
  EXPECT_EQ(key.query("seconds", buffer).error().code, ErrorCode::not_found);
  EXPECT_EQ(key.query("size", buffer).error().code, ErrorCode::not_found);
  // Deleting from an empty set changes nothing, so the damaged file is left as it was.
  EXPECT_TRUE(key.delete_value("seconds").ok());
  EXPECT_EQ(values_text(), damaged);
  const auto warnings = capture.records(shell_log_target, log::Level::warn);
  // Three calls saw the damaged file, yet only one warning was logged.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].level, log::Level::warn);
  EXPECT_EQ(warnings[0].message, "Ignoring the damaged values file " +
                                     (key_folder() / "values").string() +
                                     ": it ends without its last line");

  // The next set starts from the empty set it read, so the file is rewritten whole and seconds is
  // lost.
  ASSERT_TRUE(key.set("size", REG_DWORD, Bytes{90, 0, 0, 0}).ok());
  EXPECT_EQ(values_text(), "vantrel-registry-values 1\n4 5a000000 size\nend\n");
}

TEST(UserConfigFolder, FollowsXdgConfigHomeThenHome) {
  testing::ScopedVariable home("HOME", "/home/someone");
  testing::ScopedVariable config("XDG_CONFIG_HOME", "/tmp/config");
  // XDG_CONFIG_HOME is used only when it is absolute. A relative or unset value falls back to HOME
  // plus .config, and with HOME also unset there is no folder.
  EXPECT_EQ(user_config_folder(), std::filesystem::path("/tmp/config"));
  config.assign("relative/config");
  EXPECT_EQ(user_config_folder(), std::filesystem::path("/home/someone/.config"));
  config.assign(std::nullopt);
  EXPECT_EQ(user_config_folder(), std::filesystem::path("/home/someone/.config"));
  home.assign(std::nullopt);
  EXPECT_EQ(user_config_folder(), std::nullopt);
}

}  // namespace
}  // namespace quarn::registry
