#pragma once
// Bounded reads and atomic replacement of small files. A replaced file is never
// seen half written: the new contents go to a temporary file in the same folder,
// which is flushed to the disk and then renamed over the old file.
// A replacement first removes the temporary files of earlier replacements that
// were left behind (see stale_temporaries.h).

#include "base/result.h"
#include "shell/settings_store/registry_error.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quarn::registry {

// What tells one version of a file from another: a replacement is a new file,
// an edit in place changes its size or its times.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

struct FileContents {
  std::string text;
  FileStamp stamp;
};

// The stamp of the file at `path` (links followed); nothing when it cannot be seen.
std::optional<FileStamp> file_stamp(const std::filesystem::path& path);

// The contents of the regular file at `path` (links followed); nothing when there
// is no such file. The file is opened without blocking and checked before it is
// read: anything but a regular file is refused (not_regular_file), and so is a
// file of more than `size_limit` bytes (too_large).
Result<std::optional<FileContents>, RegistryError> read_file_if_present(
    const std::filesystem::path& path, std::size_t size_limit);

// Replaces the file at `path` (or creates it) with `contents`. When `path` is a
// symbolic link, the file it leads to is replaced and the link stays. On failure
// the old file is left as it was and no temporary file is left behind.
Result<void, RegistryError> replace_file(const std::filesystem::path& path,
                                         std::string_view contents);

}  // namespace quarn::registry
