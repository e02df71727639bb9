// Values files the store did not write: pipes, folders, huge files, links.

#include "base/log.h"
#include "base/log_capture.h"
#include "shell/settings_store/log_target.h"
#include "shell/settings_store/registry_store.h"
#include "shell/settings_store/values_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace quarn::registry {
namespace {

using Bytes = std::vector<std::uint8_t>;
// create_key maps this path to the folder Vantrel/Quarn under the config folder, the same folder
// that folder() names, so no folder is made for the Software part.
constexpr std::string_view key_path = "Software\\Vantrel\\Quarn";

class HostileValuesFileTest : public ::testing::Test {
 protected:
  // The key folder exists before any test body runs, so each test can plant its pipe, folder, file
  // or link at values() before the store ever touches that path.
  HostileValuesFileTest() { std::filesystem::create_directories(folder()); }
  std::filesystem::path folder() const { return config.path() / "Vantrel" / "Quarn"; }
  std::filesystem::path values() const { return folder() / "values"; }
  // Each call gives a separate Key on the same folder, so two calls make the independent reader
  // and writer handles that the last test needs.
  Key open() {
    auto created = store.create_key(key_path, Access::all);
    EXPECT_TRUE(created.ok());
    return std::move(created->key);
  }
  // The query of `name` fails or answers its type.
  Result<QueryAnswer, RegistryError> query(const Key& key, std::string_view name) {
    // Sixteen bytes hold every value these tests query; they only check the answer's type, size or
    // error code, never the copied bytes.
    Bytes buffer(16);
    return key.query(name, buffer);
  }
  // Only warn-level records under shell_log_target are kept, so tests can check both how many
  // warnings the store logged and their exact text.
  std::vector<std::string> warnings(const log::LogCapture& capture) const {
    std::vector<std::string> messages;
    for (const auto& record : capture.records(shell_log_target, log::Level::warn)) {
      messages.push_back(record.message);
    }
    return messages;
  }

  // config is declared before store, so the temporary folder exists before store is built from its
  // path.
  testing::TempDir config;
  Store store{config.path()};
};

// Opening a FIFO for reading blocks until a writer appears, so this test ends only if the store
// checks the file type first. The single expected warning shows that three refused calls log once.
TEST_F(HostileValuesFileTest, APipeIsRefusedWithoutWaitingAndKept) {
  ASSERT_EQ(::mkfifo(values().c_str(), 0600), 0);
  log::LogCapture capture;
  Key key = open();
  EXPECT_EQ(query(key, "seconds").error().code, ErrorCode::not_regular_file);
  EXPECT_EQ(query(key, "size").error().code, ErrorCode::not_regular_file);
  EXPECT_EQ(key.set("size", REG_DWORD, Bytes{90, 0, 0, 0}).error().code,
            ErrorCode::not_regular_file);
  EXPECT_EQ(warnings(capture), std::vector<std::string>{"Ignoring the values file " +
                                                        values().string() +
                                                        ": it is not a regular file"});
  // After refusing, the store has not removed or replaced the pipe.
  EXPECT_TRUE(std::filesystem::is_fifo(values()));
}

TEST_F(HostileValuesFileTest, AFolderIsRefusedAndKept) {
  std::filesystem::create_directory(values());
  log::LogCapture capture;
  Key key = open();
  EXPECT_EQ(query(key, "seconds").error().code, ErrorCode::not_regular_file);
  // A missing value's delete counts as done, but here the delete is refused outright, so nothing
  // is rewritten over the folder.
  EXPECT_EQ(key.delete_value("seconds").error().code, ErrorCode::not_regular_file);
  EXPECT_EQ(warnings(capture).size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(values()));
}

TEST_F(HostileValuesFileTest, AFileOverTheCapIsRefusedAndKeptWhole) {
  std::string text = "vantrel-registry-values 1\n";
  const std::string line = "3 " + std::string(998, 'a') + " v";
  // For i below 10 each line is 2 + 998 + 2 + 1 + 1 = 1004 bytes, and one byte longer per extra
  // digit. The loop stops at the first size past values_file_limit, so the file is over the cap by
  // less than one line.
  for (int i = 0; text.size() <= values_file_limit; ++i) text += line + std::to_string(i) + "\n";
  text += "end\n";
  // The text decodes, so the refusal below can only come from its size and not from damage.
  ASSERT_TRUE(decode_values(text).ok());
  config.write("Vantrel/Quarn/values", text);

  log::LogCapture capture;
  Key key = open();
  // The failed query returns both the code and the message.
  EXPECT_EQ(query(key, "v1").error(), (RegistryError{ErrorCode::too_large, "File too large"}));
  EXPECT_EQ(key.set("v1", REG_DWORD, Bytes{1, 0, 0, 0}).error().code, ErrorCode::too_large);
  EXPECT_EQ(warnings(capture), std::vector<std::string>{"Ignoring the values file " +
                                                        values().string() +
                                                        ": it is larger than 4 MiB"});
  // Byte for byte unchanged: the refused set neither truncated nor rewrote the oversized file.
  EXPECT_EQ(testing::read_file(values()), text);
}

TEST_F(HostileValuesFileTest, AChangeThatWouldPassTheCapIsRefused) {
  Key key = open();
  ASSERT_TRUE(key.set("small", REG_DWORD, Bytes{1, 0, 0, 0}).ok());
  const std::string before = testing::read_file(values());
  const Bytes big(values_file_limit / 2, 0xAB);  // twice as many hexadecimal digits
  // limit/2 bytes need values_file_limit hex digits on their own, so with the header, the small
  // line and end the file would pass the cap.
  EXPECT_EQ(key.set("big", REG_BINARY, big).error().code, ErrorCode::too_large);
  // A refused change leaves the earlier file exactly as it was.
  EXPECT_EQ(testing::read_file(values()), before);
  // Taking 1024 bytes off leaves 2048 digits of room for the header, the small line, the rest of
  // this line and end.
  const Bytes fits(values_file_limit / 2 - 1024, 0xAB);
  ASSERT_TRUE(key.set("big", REG_BINARY, fits).ok());
  Bytes buffer(fits.size());
  // The buffer is exactly the stored size, so the answer gives the full size and all bytes are
  // copied.
  EXPECT_EQ(key.query("big", buffer)->size, fits.size());
  EXPECT_EQ(buffer, fits);
}

TEST_F(HostileValuesFileTest, WritesThroughASymbolicLinkAndKeepsTheLink) {
  std::filesystem::create_directories(config.path() / "dotfiles");
  // Resolved from Vantrel/Quarn, this relative target is config/dotfiles/quarn-values, which does
  // not exist yet.
  std::filesystem::create_symlink("../../dotfiles/quarn-values", values());
  Key key = open();
  ASSERT_TRUE(key.set("size", REG_DWORD, Bytes{90, 0, 0, 0}).ok());  // the link dangled
  ASSERT_TRUE(key.set("wave", REG_DWORD, Bytes{1, 0, 0, 0}).ok());
  EXPECT_TRUE(std::filesystem::is_symlink(values()));
  // Bytes{90,0,0,0} is written as 5a000000 under type 4, and the lines keep the order the values
  // were set in.
  EXPECT_EQ(testing::read_file(config.path() / "dotfiles" / "quarn-values"),
            "vantrel-registry-values 1\n4 5a000000 size\n4 01000000 wave\nend\n");
  EXPECT_EQ(query(key, "size")->size, 4u);
  std::vector<std::string> names;
  // Only the target is listed, so saving through the link left no other file beside it.
  for (const auto& entry : std::filesystem::directory_iterator(config.path() / "dotfiles")) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"quarn-values"});
}

TEST_F(HostileValuesFileTest, ALoopOfLinksFailsAndStays) {
  // The link points at its own name, so resolving it never ends. Both calls must fail, and the
  // link must stay in place.
  std::filesystem::create_symlink("values", values());
  Key key = open();
  EXPECT_FALSE(query(key, "size").ok());
  EXPECT_FALSE(key.set("size", REG_DWORD, Bytes{90, 0, 0, 0}).ok());
  EXPECT_TRUE(std::filesystem::is_symlink(values()));
}

TEST_F(HostileValuesFileTest, AnotherWritersChangeIsSeenByAnOpenKey) {
  Key reader = open();
  Key writer = open();
  ASSERT_TRUE(writer.set("size", REG_DWORD, Bytes{90, 0, 0, 0}).ok());
  // The reader sees the writer's change with no reopen, so each query reflects the file as it is
  // now rather than a copy taken at open.
  EXPECT_EQ(query(reader, "size")->size, 4u);
  ASSERT_TRUE(writer.set("size", REG_BINARY, Bytes{1, 2}).ok());
  EXPECT_EQ(query(reader, "size")->type, REG_BINARY);
  // An outside rewrite replaces the whole file: size disappears for the open reader and other
  // appears.
  config.write("Vantrel/Quarn/values", "vantrel-registry-values 1\n3 010203 other\nend\n");
  EXPECT_EQ(query(reader, "size").error().code, ErrorCode::not_found);
  EXPECT_EQ(query(reader, "other")->size, 3u);
}

}  // namespace
}  // namespace quarn::registry
