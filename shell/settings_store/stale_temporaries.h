#pragma once
// The temporary files of atomic replacements. Each is named after the file it
// replaces, "<name>.saving-XXXXXX", and locked (flock) by its writer from its
// creation until its rename; a writer that is killed part way leaves it behind,
// unlocked. Later replacements remove those, and never a file of another name or
// one a live writer holds.

#include "base/result.h"
#include "shell/settings_store/file_descriptor.h"
#include "shell/settings_store/registry_error.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quarn::registry {

struct TemporaryFile {
  FileDescriptor file;  // open for writing and locked
  std::string path;
};

// A new temporary file for replacing `file`, in the same folder, locked.
Result<TemporaryFile, RegistryError> create_temporary(const std::filesystem::path& file);

// Removes the temporary files for replacing `file` that no live writer holds.
void remove_stale_temporaries(const std::filesystem::path& file);

// Whether `entry_name` names a temporary file for replacing the file `file_name`.
bool is_temporary_name(std::string_view entry_name, std::string_view file_name);

}  // namespace quarn::registry
