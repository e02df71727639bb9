#pragma once
// Test support: makes a folder read-only while the object lives. Root writes into
// read-only folders regardless, so when running as root the calling thread also
// gives up its capabilities to override file permissions until the object goes.

#include <cstdint>
#include <filesystem>

namespace quarn::testing {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // Whether creating a file in the folder really fails now.
  bool holds() const;

 private:
  std::filesystem::path folder_;
  std::filesystem::perms saved_permissions_;
  bool capabilities_dropped_ = false;
  std::uint32_t saved_effective_[2] = {0, 0};
};

}  // namespace quarn::testing
