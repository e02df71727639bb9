#pragma once
// Where a chain of symbolic links ends, so that a file reached through a link can
// be replaced in its own folder and the link kept.

#include "base/result.h"
#include "shell/settings_store/registry_error.h"

#include <filesystem>

namespace quarn::registry {

// The file the chain of symbolic links starting at `path` ends at (it need not
// exist); `path` itself when it is no link. A chain of more than 40 links is
// refused as a loop.
Result<std::filesystem::path, RegistryError> link_target(const std::filesystem::path& path);

}  // namespace quarn::registry
