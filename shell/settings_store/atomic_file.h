#pragma once
// Whole-file reads and atomic replacement of small files. A replaced file is never
// seen half written: the new contents go to a temporary file in the same folder,
// which is flushed to the disk and then renamed over the old file.

#include "base/result.h"
#include "shell/settings_store/registry_error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quarn::registry {

// The contents of the file at `path`; nothing when there is no such file.
Result<std::optional<std::string>, RegistryError> read_file_if_present(
    const std::filesystem::path& path);

// Replaces the file at `path` (or creates it) with `contents`. On failure the old
// file is left as it was and no temporary file is left behind.
Result<void, RegistryError> replace_file(const std::filesystem::path& path,
                                         std::string_view contents);

}  // namespace quarn::registry
