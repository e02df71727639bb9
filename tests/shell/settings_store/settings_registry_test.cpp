/*
 * Tests load_settings and save_settings against a registry Store rooted in a fresh temporary
 * folder, so each test starts with no key. The tests check which stored types and byte forms each
 * setting kind accepts, what a save writes or deletes, and what stays on disk when a save fails.
 * The fixture helpers create the key "Software\Vantrel\Quarn" to plant raw values or read them
 * back, and the tests expect its values file in the folder Vantrel/Quarn under the root. After
 * each load and save, open_keys() must be back at zero.
 */
#include "shell/settings_store/settings_registry.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "shell/settings_store/log_target.h"
#include "shell/settings_store/raw_value.h"
#include "tests/shell/settings_store/read_only_folder.h"
#include "tests/shell/settings_store/scoped_variable.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>

namespace quarn {
namespace {

using registry::REG_BINARY;
using registry::REG_DWORD;
using registry::REG_DWORD_BIG_ENDIAN;
using registry::REG_EXPAND_SZ;
using registry::REG_MULTI_SZ;
using registry::REG_QWORD;
using registry::REG_SZ;
using Bytes = std::vector<std::uint8_t>;

// The options of "style": a loaded text must match one exactly, so "Fancy" and "other" are
// refused, while " fancy " loads once trimmed.
constexpr std::array<ChoiceOption, 2> styles{{{"plain", "Plain"}, {"fancy", "Fancy"}}};
// Names missing from this table, such as "night", are neither loaded nor saved; the tests show
// "size" accepts 50 to 100, so 49, 120 and -5 are refused for it.
constexpr std::array<SettingDef, 7> definitions{{
    {setting_kind::Color{Rgb{0, 0, 0}}, "backgroundcolor", "Background color"},
    {setting_kind::Boolean{true}, "seconds", "Seconds"},
    {setting_kind::TimeFormat{TimeFormat::Auto}, "timeformat", "Time format"},
    {setting_kind::Boolean{false}, "wave", "Wave every minute"},
    {setting_kind::Number{90, 50, 100}, "size", "Size, %"},
    {setting_kind::Number{0, -10, 10}, "offset", "Offset"},
    {setting_kind::Choice{"plain", styles}, "style", "Style"},
}};

// UTF-16LE units of ASCII `text`, written out by hand.
Bytes units(std::string_view text) {
  Bytes bytes;
  // Each char becomes its byte followed by a zero high byte, so "#f" gives 23 00 66 00; only ASCII
  // text comes out right.
  for (const char c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
  }
  return bytes;
}

// Adds a NUL unit, the two zero bytes that saved strings end with, so "24" gives 32 00 34 00 00
// 00.
Bytes units_with_nuls(std::string_view text) { return units(std::string(text) + '\0'); }

class SettingsRegistryTest : public ::testing::Test {
 protected:
  // The tests expect this folder to be absent until the first save.
  std::filesystem::path key_folder() const { return config.path() / "Vantrel" / "Quarn"; }
  Settings load() { return load_settings(store, "Quarn", definitions); }
  Result<void, registry::RegistryError> save(const Settings& settings) {
    return save_settings(store, "Quarn", definitions, settings);
  }
  // Creates or opens the key on each call; the tests expect open_keys() back at zero once the
  // returned Key is gone.
  registry::Key key() {
    auto created = store.create_key("Software\\Vantrel\\Quarn", registry::Access::all);
    // EXPECT rather than ASSERT, because ASSERT only works in functions that return void.
    EXPECT_TRUE(created.ok());
    return std::move(created->key);
  }
  // Writes bytes under any type, bypassing the setting kinds, so a test can plant forms the saver
  // never writes, such as type 12.
  void store_raw(std::string_view name, std::uint32_t type, const Bytes& bytes) {
    ASSERT_TRUE(key().set(name, type, bytes).ok());
  }
  // Answers nullopt when no such value is stored, so a deleted value compares equal to
  // std::nullopt.
  std::optional<registry::RawValue> stored(std::string_view name) {
    auto raw = registry::read_raw_value(key(), name);
    if (!raw) return std::nullopt;
    return std::move(raw).value();
  }

  // Declared before store, which is built from its path; members are initialized in declaration
  // order.
  testing::TempDir config;
  registry::Store store{config.path()};
};

TEST_F(SettingsRegistryTest, WithoutAKeyLoadsNothingAndASaveCreatesIt) {
  EXPECT_TRUE(load().empty());
  EXPECT_FALSE(std::filesystem::exists(key_folder()));
  Settings settings;
  settings.insert("wave", SettingValue::from_boolean(true));
  ASSERT_TRUE(save(settings).ok());
  EXPECT_TRUE(std::filesystem::is_directory(key_folder()));
  EXPECT_EQ(load(), settings);
  // Every key opened by load and save must be closed by the time they return.
  EXPECT_EQ(store.open_keys(), 0);
}

TEST_F(SettingsRegistryTest, AKeyWithoutValuesLoadsNothing) {
  key().close();
  EXPECT_TRUE(load().empty());
  EXPECT_EQ(store.open_keys(), 0);
}

// Booleans accept any nonzero DWORD: {0,2,0,0} is 512 little-endian, so true. Offset {FB,FF,FF,FF}
// reads as -5 in two's complement. Colors ignore letter case, surrounding spaces, a doubled '#',
// trailing NULs and a one-string REG_MULTI_SZ.
TEST_F(SettingsRegistryTest, LoadsEachAcceptedStoredForm) {
  const auto color = SettingValue::from_color(Rgb{255, 136, 0});
  const struct {
    std::string_view name;
    std::uint32_t type;
    Bytes bytes;
    SettingValue expected;
  } cases[] = {
      {"seconds", REG_DWORD, {1, 0, 0, 0}, SettingValue::from_boolean(true)},
      {"seconds", REG_DWORD, {0, 0, 0, 0}, SettingValue::from_boolean(false)},
      {"seconds", REG_DWORD, {0, 2, 0, 0}, SettingValue::from_boolean(true)},
      {"seconds", REG_DWORD_BIG_ENDIAN, {0, 0, 0, 1}, SettingValue::from_boolean(true)},
      {"seconds", REG_DWORD_BIG_ENDIAN, {0, 0, 0, 0}, SettingValue::from_boolean(false)},
      {"size", REG_DWORD, {75, 0, 0, 0}, SettingValue::from_number(75)},
      {"size", REG_DWORD, {50, 0, 0, 0}, SettingValue::from_number(50)},
      {"size", REG_DWORD, {100, 0, 0, 0}, SettingValue::from_number(100)},
      {"size", REG_DWORD_BIG_ENDIAN, {0, 0, 0, 75}, SettingValue::from_number(75)},
      {"offset", REG_DWORD, {0xFB, 0xFF, 0xFF, 0xFF}, SettingValue::from_number(-5)},
      {"backgroundcolor", REG_SZ, units_with_nuls("#FF8800"), color},
      {"backgroundcolor", REG_SZ, units(std::string_view("#FF8800\0\0\0", 10)), color},
      {"backgroundcolor", REG_SZ, units("#ff8800"), color},
      {"backgroundcolor", REG_SZ, units(" ##ff8800 "), color},
      {"backgroundcolor", REG_EXPAND_SZ, units_with_nuls("#FF8800"), color},
      {"backgroundcolor", REG_MULTI_SZ, units(std::string_view("#ff8800\0\0", 9)), color},
      {"timeformat", REG_SZ, units_with_nuls(" 24 "),
       SettingValue::from_time_format(TimeFormat::Hours24)},
      {"timeformat", REG_SZ, units_with_nuls("12"),
       SettingValue::from_time_format(TimeFormat::Hours12)},
      {"timeformat", REG_EXPAND_SZ, units_with_nuls("auto"),
       SettingValue::from_time_format(TimeFormat::Auto)},
      {"style", REG_SZ, units_with_nuls(" fancy "), SettingValue::from_choice("fancy")},
  };
  // Each case overwrites its value under the same name, so an earlier case cannot satisfy a later
  // check.
  for (const auto& c : cases) {
    store_raw(c.name, c.type, c.bytes);
    EXPECT_EQ(load().get(c.name), c.expected) << c.name << " " << c.expected.debug_form();
  }
  EXPECT_EQ(store.open_keys(), 0);
}

// A refused form is left out of the loaded Settings rather than failing the whole load. Examples
// are a QWORD or a 3- or 5-byte DWORD for a boolean, a "size" outside 50 to 100, a three-digit
// color, a NUL inside the text, and two strings in a REG_MULTI_SZ.
TEST_F(SettingsRegistryTest, LeavesOutEachRefusedStoredForm) {
  const struct {
    std::string_view name;
    std::uint32_t type;
    Bytes bytes;
  } cases[] = {
      {"seconds", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"seconds", REG_DWORD, {1, 0, 0}},
      {"seconds", REG_DWORD, {1, 0, 0, 0, 0}},
      {"seconds", REG_DWORD_BIG_ENDIAN, {0, 0, 1}},
      {"seconds", REG_BINARY, {1, 0, 0, 0}},
      {"seconds", REG_SZ, units_with_nuls("true")},
      {"seconds", 12, {1, 0, 0, 0}},
      {"size", REG_DWORD, {120, 0, 0, 0}},
      {"size", REG_DWORD, {49, 0, 0, 0}},
      {"size", REG_DWORD, {0xFB, 0xFF, 0xFF, 0xFF}},
      {"size", REG_SZ, units_with_nuls("75")},
      {"backgroundcolor", REG_MULTI_SZ, units(std::string_view("#ff8800\0#000000\0\0", 17))},
      {"backgroundcolor", REG_SZ, units_with_nuls("#abc")},
      {"backgroundcolor", REG_SZ, units(std::string_view("#ff\0" "8800", 8))},
      {"backgroundcolor", REG_BINARY, units_with_nuls("#ff8800")},
      {"backgroundcolor", REG_DWORD, {0, 0x88, 0xFF, 0}},
      {"timeformat", REG_SZ, units_with_nuls("Auto")},
      {"timeformat", REG_DWORD, {24, 0, 0, 0}},
      {"style", REG_SZ, units_with_nuls("Fancy")},
      {"style", REG_SZ, units_with_nuls("other")},
  };
  for (const auto& c : cases) {
    store_raw(c.name, c.type, c.bytes);
    EXPECT_FALSE(load().contains(c.name)) << c.name << " of type " << c.type;
  }
}

TEST_F(SettingsRegistryTest, ReadsAValueLongerThanTheFirstBufferWhole) {
  // 1100 spaces plus "#ff8800" and a NUL make 1108 units, which is 2216 bytes, more than
  // first_read_size. The whole value must therefore be read, and the trimmed text still parses.
  const std::string text = std::string(1100, ' ') + "#ff8800";
  ASSERT_GT(units_with_nuls(text).size(), registry::first_read_size);
  store_raw("backgroundcolor", REG_SZ, units_with_nuls(text));
  EXPECT_EQ(load().color("backgroundcolor"), (Rgb{255, 136, 0}));
}

TEST_F(SettingsRegistryTest, WritesEachValueInTheFormOfItsOwnKind) {
  Settings settings;
  settings.insert("backgroundcolor", SettingValue::from_color(Rgb{255, 136, 0}));
  settings.insert("seconds", SettingValue::from_boolean(true));
  settings.insert("timeformat", SettingValue::from_time_format(TimeFormat::Hours24));
  settings.insert("wave", SettingValue::from_boolean(false));
  // A choice under a number setting is saved as the string it holds, so the value's own kind picks
  // the stored form, not the definition's.
  settings.insert("size", SettingValue::from_choice("big"));
  settings.insert("offset", SettingValue::from_number(-5));
  settings.insert("style", SettingValue::from_choice("fancy"));
  settings.insert("night", SettingValue::from_boolean(true));
  ASSERT_TRUE(save(settings).ok());

  using registry::RawValue;
  // Colors are written as lowercase "#rrggbb" with a NUL: 255, 136, 0 gives "#ff8800".
  EXPECT_EQ(stored("backgroundcolor"), (RawValue{units_with_nuls("#ff8800"), REG_SZ}));
  EXPECT_EQ(stored("seconds"), (RawValue{{1, 0, 0, 0}, REG_DWORD}));
  EXPECT_EQ(stored("timeformat"), (RawValue{units_with_nuls("24"), REG_SZ}));
  EXPECT_EQ(stored("wave"), (RawValue{{0, 0, 0, 0}, REG_DWORD}));
  EXPECT_EQ(stored("size"), (RawValue{units_with_nuls("big"), REG_SZ}));
  // -5 is written as a little-endian two's complement DWORD, FB FF FF FF.
  EXPECT_EQ(stored("offset"), (RawValue{{0xFB, 0xFF, 0xFF, 0xFF}, REG_DWORD}));
  EXPECT_EQ(stored("style"), (RawValue{units_with_nuls("fancy"), REG_SZ}));
  // "night" has no definition, so nothing is written for it.
  EXPECT_EQ(stored("night"), std::nullopt);
  EXPECT_EQ(store.open_keys(), 0);
}

TEST_F(SettingsRegistryTest, SavedValuesLoadAsTheyWere) {
  Settings settings;
  settings.insert("backgroundcolor", SettingValue::from_color(Rgb{1, 2, 3}));
  settings.insert("timeformat", SettingValue::from_time_format(TimeFormat::Auto));
  settings.insert("size", SettingValue::from_number(60));
  settings.insert("style", SettingValue::from_choice("plain"));
  ASSERT_TRUE(save(settings).ok());
  EXPECT_EQ(load(), settings);
}

// A save replaces the whole set: stored values whose names are missing from the Settings are
// deleted, not merged.
TEST_F(SettingsRegistryTest, ASaveDeletesTheValuesOfMissingKeys) {
  store_raw("wave", REG_DWORD, {1, 0, 0, 0});
  store_raw("seconds", REG_DWORD, {1, 0, 0, 0});
  Settings settings;
  settings.insert("seconds", SettingValue::from_boolean(false));
  ASSERT_TRUE(save(settings).ok());
  EXPECT_EQ(stored("wave"), std::nullopt);
  EXPECT_EQ(load(), settings);
  // Saving empty Settings removes every value.
  ASSERT_TRUE(save(Settings{}).ok());
  EXPECT_TRUE(load().empty());
}

TEST_F(SettingsRegistryTest, ASaveIntoAReadOnlyFolderFailsAndKeepsTheStoredValues) {
  Settings before;
  before.insert("size", SettingValue::from_number(60));
  before.insert("wave", SettingValue::from_boolean(true));
  ASSERT_TRUE(save(before).ok());
  Settings after;
  after.insert("size", SettingValue::from_number(70));
  {
    testing::ReadOnlyFolder read_only(key_folder());
    // holds() is false when the process can still write into the folder, and the test is then
    // skipped.
    if (!read_only.holds()) GTEST_SKIP() << "this process writes into read-only folders";
    // The error carries the code and the system's message, and the stored values stay untouched.
    EXPECT_EQ(save(after).error(), (registry::RegistryError{registry::ErrorCode::access_denied,
                                                            "Permission denied"}));
    EXPECT_EQ(store.open_keys(), 0);
  }
  // The folder is writable again here, since ReadOnlyFolder went at the end of the block.
  EXPECT_EQ(load(), before);
}

// Byte 0xFF in a name makes setting that value fail with invalid_parameter. The save then stops:
// "seconds", before it, is written, and "size", after it, is not.
TEST_F(SettingsRegistryTest, TheFirstFailureStopsTheSaveAfterTheValuesBeforeIt) {
  store_raw("seconds", REG_DWORD, {0, 0, 0, 0});
  store_raw("size", REG_DWORD, {60, 0, 0, 0});
  const std::array<SettingDef, 3> table{{
      {setting_kind::Boolean{true}, "seconds", "Seconds"},
      {setting_kind::Boolean{true}, "bad\xff", "Unstorable"},
      {setting_kind::Number{90, 50, 100}, "size", "Size, %"},
  }};
  Settings settings;
  settings.insert("seconds", SettingValue::from_boolean(true));
  settings.insert("bad\xff", SettingValue::from_boolean(true));
  settings.insert("size", SettingValue::from_number(70));
  EXPECT_EQ(save_settings(store, "Quarn", table, settings).error(),
            (registry::RegistryError{registry::ErrorCode::invalid_parameter, "Invalid argument"}));
  EXPECT_EQ(store.open_keys(), 0);
  EXPECT_EQ(load().boolean("seconds"), true);
  // "size" keeps the 60 planted above, not the 70 of the failed save.
  EXPECT_EQ(load().integer("size"), 60);
}

TEST_F(SettingsRegistryTest, AFailedKeyCreationIsReturned) {
  testing::TempDir other;
  const auto file = other.write("config", "not a folder");
  // The Store is rooted at a regular file, so creating the key folder fails with the ENOTDIR
  // message.
  const registry::Store broken(file);
  EXPECT_EQ(save_settings(broken, "Quarn", definitions, Settings{}).error().message,
            "Not a directory");
  // Loading from the same Store gives empty Settings, not an error.
  EXPECT_TRUE(load_settings(broken, "Quarn", definitions).empty());
  EXPECT_EQ(broken.open_keys(), 0);
}

TEST_F(SettingsRegistryTest, ADamagedValuesFileLoadsNothingUntilTheNextSave) {
  key().close();
  // Replaces the values file with text that lacks the header line.
  const auto values = config.write("Vantrel/Quarn/values", "wave=1\n");
  log::LogCapture capture;
  EXPECT_TRUE(load().empty());
  // The load leaves the damaged file as it was.
  EXPECT_EQ(testing::read_file(values), "wave=1\n");
  const auto warnings = capture.records(shell_log_target, log::Level::warn);
  ASSERT_EQ(warnings.size(), 1u);
  // The warning names the file and the reason that decode_values gives.
  EXPECT_EQ(warnings[0].message, "Ignoring the damaged values file " + values.string() +
                                     ": it does not begin with vantrel-registry-values 1");

  Settings settings;
  settings.insert("wave", SettingValue::from_boolean(true));
  // A save then writes a new values file over the damaged one.
  ASSERT_TRUE(save(settings).ok());
  EXPECT_EQ(load(), settings);
}

TEST(UserSettingsRegistry, LivesInTheUsersConfigFolder) {
  testing::TempDir config;
  // Without a Store argument, load and save are rooted at XDG_CONFIG_HOME; ScopedVariable puts the
  // variable back afterwards.
  testing::ScopedVariable variable("XDG_CONFIG_HOME", config.path().string());
  Settings settings;
  settings.insert("size", SettingValue::from_number(75));
  ASSERT_TRUE(save_settings("Quarn", definitions, settings).ok());
  // One line per value holds the type, the hex bytes and the name: "size" is 75, which is 0x4B, so
  // a DWORD (type 4) gives 4b000000.
  EXPECT_EQ(testing::read_file(config.path() / "Vantrel" / "Quarn" / "values"),
            "vantrel-registry-values 1\n4 4b000000 size\nend\n");
  EXPECT_EQ(load_settings("Quarn", definitions), settings);
}

}  // namespace
}  // namespace quarn
