/*
 * Maps each key to a folder under the store's root, and its values to one values file in that
 * folder, which is rewritten whole on every change. Store turns a backslash path into a folder and
 * hands out Keys that share its StoreState, whose counter tracks open keys. A Key reads through
 * current_values, which reuses its cached ValuesSnapshot while the file's stamp is unchanged.
 * apply edits a copy of that snapshot and writes it back through write_values. A closed or
 * moved-from key has no state, so its operations fail with invalid_handle.
 */
#include "shell/settings_store/registry_store.h"

#include "base/log.h"
#include "shell/settings_store/atomic_file.h"
#include "shell/settings_store/log_target.h"
#include "shell/settings_store/registry_name.h"
#include "shell/settings_store/values_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fmt/format.h>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace quarn::registry {

// Shared by a Store, its copies and every Key they open, so the root and the count live as long as
// any of them.
struct StoreState {
  std::optional<std::filesystem::path> root;
  // Raised by the Key constructor and lowered by close, which clears state_, so each key is
  // counted at most once.
  int open_keys = 0;
};

namespace {

constexpr std::string_view values_file_name = "values";
constexpr std::string_view software_key = "Software";

Failure<RegistryError> system_failure(int error_number) {
  return fail_with(error_from_errno(error_number));
}

// A part becomes one folder component, so it must be non-empty, not "." or "..", and hold no '/',
// or it would name some other folder.
bool is_folder_name(std::string_view part) {
  return !part.empty() && part != "." && part != ".." && part.find('/') == std::string_view::npos &&
         is_valid_name(part);
}

void warn_once(bool& warned, const std::string& message) {
  if (warned) return;
  log::warn(shell_log_target, "{}", message);
  warned = true;
}

// The reason a values file that was refused is not read, for the Warn record.
std::optional<std::string> refusal_reason(const RegistryError& error) {
  switch (error.code) {
    case ErrorCode::not_regular_file:
      return "it is not a regular file";
    case ErrorCode::too_large:
      // With the 4 * 1024 * 1024 limit this gives "it is larger than 4 MiB".
      return fmt::format("it is larger than {} MiB", values_file_limit / (1024 * 1024));
    default:
      return std::nullopt;
  }
}

}  // namespace

// The values of a key as read from its values file, with their folded names.
struct ValuesSnapshot {
  std::optional<FileStamp> stamp;  // of the file read; nothing when there was none
  std::vector<StoredValue> values;
  std::vector<std::string> folded_names;  // one for each value, in the same order

  ValuesSnapshot(std::optional<FileStamp> read_stamp, std::vector<StoredValue> read)
      : stamp(read_stamp), values(std::move(read)) {
    folded_names.reserve(values.size());
    for (const StoredValue& value : values) folded_names.push_back(folded_name(value.name));
  }

  // The index of the value named `folded` in folded form, or nothing.
  std::optional<std::size_t> find(std::string_view folded) const {
    const auto found = std::find(folded_names.begin(), folded_names.end(), folded);
    if (found == folded_names.end()) return std::nullopt;
    return static_cast<std::size_t>(found - folded_names.begin());
  }

  // Makes `change`; answers whether anything changed.
  bool apply(const ValueChange& change) {
    // Removing an absent name is the only change that reports nothing changed; a replaced value
    // keeps its stored spelling, and folded_names stays index-aligned with values.
    std::string folded = folded_name(change.name);
    const auto index = find(folded);
    if (change.remove) {
      if (!index) return false;
      values.erase(values.begin() + static_cast<std::ptrdiff_t>(*index));
      folded_names.erase(folded_names.begin() + static_cast<std::ptrdiff_t>(*index));
    } else if (!index) {
      values.push_back(
          {std::string(change.name), change.type, {change.data.begin(), change.data.end()}});
      folded_names.push_back(std::move(folded));
    } else {
      values[*index].type = change.type;
      values[*index].data.assign(change.data.begin(), change.data.end());
    }
    return true;
  }
};

namespace {

// The values in `file`, read whole once. A damaged values file holds none; that and
// a refused one are reported once for each key (`warned`).
Result<ValuesSnapshot, RegistryError> read_values(const std::filesystem::path& file,
                                                  bool& warned) {
  // Fails for a refused or unreadable file and holds nothing for a missing one; only refusals get
  // a Warn record.
  auto contents = read_file_if_present(file, values_file_limit);
  if (!contents) {
    if (auto reason = refusal_reason(contents.error())) {
      warn_once(warned, fmt::format("Ignoring the values file {}: {}", file.string(), *reason));
    }
    return fail_with(std::move(contents).error());
  }
  // A missing file is an empty key with no stamp, so current_values reads it again on every call.
  if (!contents.value()) return ValuesSnapshot(std::nullopt, {});
  const FileStamp stamp = (*contents)->stamp;
  auto values = decode_values((*contents)->text);
  if (values) return ValuesSnapshot(stamp, std::move(values).value());
  warn_once(warned, fmt::format("Ignoring the damaged values file {}: {}", file.string(),
                                values.error().message));
  // The damaged file's stamp is kept, so this empty snapshot stays cached and the file untouched
  // until a change rewrites it.
  return ValuesSnapshot(stamp, {});
}

Result<void, RegistryError> write_values(const std::filesystem::path& file,
                                         std::span<const StoredValue> values) {
  const std::string text = encode_values(values);
  // Checked before replacing, so the store never writes a file larger than it would read back.
  if (text.size() > values_file_limit) return fail_with(too_large_error());
  return replace_file(file, text);
}

}  // namespace

Key::Key(std::shared_ptr<StoreState> state, std::filesystem::path folder, Access access)
    : state_(std::move(state)), folder_(std::move(folder)), access_(access) {
  ++state_->open_keys;
}

// The moved-from key is left with a null state_, so its close and destructor do not lower the
// count a second time.
Key::Key(Key&& other) noexcept
    : state_(std::move(other.state_)),
      folder_(std::move(other.folder_)),
      access_(other.access_),
      warned_(other.warned_),
      snapshot_(std::move(other.snapshot_)) {}

Key& Key::operator=(Key&& other) noexcept {
  if (this != &other) {
    // The overwritten key is closed first, releasing its count before it takes over the other's
    // state.
    close();
    state_ = std::move(other.state_);
    folder_ = std::move(other.folder_);
    access_ = other.access_;
    warned_ = other.warned_;
    snapshot_ = std::move(other.snapshot_);
  }
  return *this;
}

Key::~Key() { close(); }

Result<const ValuesSnapshot*, RegistryError> Key::current_values() const {
  const std::filesystem::path file = folder_ / values_file_name;
  // A missing stamp never matches, so without one the file is read again.
  const auto stamp = file_stamp(file);
  if (snapshot_ && stamp && snapshot_->stamp == stamp) return snapshot_.get();
  auto read = read_values(file, warned_);
  if (!read) {
    // A failed read drops the cached values so that no later call serves them.
    snapshot_.reset();
    return fail_with(std::move(read).error());
  }
  snapshot_ = std::make_shared<const ValuesSnapshot>(std::move(read).value());
  return snapshot_.get();
}

Result<QueryAnswer, RegistryError> Key::query(std::string_view name,
                                              std::span<std::uint8_t> buffer) const {
  if (!state_) return system_failure(EBADF);
  if (!is_valid_name(name)) return system_failure(EINVAL);
  auto snapshot = current_values();
  if (!snapshot) return fail_with(std::move(snapshot).error());
  const auto index = (*snapshot)->find(folded_name(name));
  // Lookup is by folded name, so any casing of the stored name finds the value.
  if (!index) return system_failure(ENOENT);
  const StoredValue& found = (*snapshot)->values[*index];
  // For example, 8 bytes of data and a 4-byte buffer give size 8 with more_data set and copy
  // nothing; a buffer of 8 or more bytes gets the copy.
  QueryAnswer answer{found.type, found.data.size(), found.data.size() > buffer.size()};
  if (!answer.more_data) std::copy(found.data.begin(), found.data.end(), buffer.begin());
  return answer;
}

Result<void, RegistryError> Key::set(std::string_view name, std::uint32_t type,
                                     std::span<const std::uint8_t> data) {
  const ValueChange change{name, false, type, data};
  return apply({&change, 1});
}

Result<void, RegistryError> Key::delete_value(std::string_view name) {
  const ValueChange change{.name = name, .remove = true, .data = {}};
  return apply({&change, 1});
}

Result<void, RegistryError> Key::apply(std::span<const ValueChange> changes) {
  if (!state_) return system_failure(EBADF);
  // A key opened for reading refuses every change, even one that would change nothing.
  if (access_ != Access::all) return system_failure(EACCES);
  auto snapshot = current_values();
  if (!snapshot) return fail_with(std::move(snapshot).error());
  // The cached snapshot is const, so the changes are made on a copy of it.
  ValuesSnapshot changed = **snapshot;
  Result<void, RegistryError> stopped;
  bool any = false;
  for (const ValueChange& change : changes) {
    if (!is_valid_name(change.name)) {
      // An invalid name stops the batch; the changes made before it are still written below, and
      // this failure is returned after them.
      stopped = system_failure(EINVAL);
      break;
    }
    any = changed.apply(change) || any;
  }
  // When nothing changed, such as deleting only absent values, the file is not rewritten.
  if (!any) return stopped;
  snapshot_.reset();  // read again after the write
  if (auto written = write_values(folder_ / values_file_name, changed.values); !written) {
    return written;
  }
  return stopped;
}

void Key::close() {
  if (!state_) return;
  --state_->open_keys;
  state_.reset();
  snapshot_.reset();
}

Store::Store(std::optional<std::filesystem::path> config_folder)
    : state_(std::make_shared<StoreState>(StoreState{std::move(config_folder)})) {}

Store Store::current_user() { return Store(user_config_folder()); }

int Store::open_keys() const { return state_->open_keys; }

Result<std::filesystem::path, RegistryError> Store::folder_of(std::string_view path) const {
  // Without a root folder every path is not_found.
  if (!state_->root) return system_failure(ENOENT);
  std::filesystem::path folder = *state_->root;
  bool first = true;
  // For example, "Software\\Vantrel\\Quarn" gives root/Vantrel/Quarn: the first part must be
  // Software in any case and adds no folder. Looping while start <= size makes a trailing or
  // doubled backslash yield an empty part, which is refused.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('\\', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (first ? !same_name(part, software_key) : !is_folder_name(part)) {
      return system_failure(EINVAL);
    }
    if (!first) folder /= part;
    first = false;
    start = end + 1;
  }
  return folder;
}

Result<Key, RegistryError> Store::open_key(std::string_view path, Access access) const {
  auto folder = folder_of(path);
  if (!folder) return fail_with(std::move(folder).error());
  struct stat status {};
  // stat follows symbolic links, so a link to a folder opens as a key; anything else at the path
  // reads as not_found.
  if (::stat(folder->c_str(), &status) != 0) return system_failure(errno);
  if (!S_ISDIR(status.st_mode)) return system_failure(ENOTDIR);
  return Key(state_, std::move(folder).value(), access);
}

Result<CreatedKey, RegistryError> Store::create_key(std::string_view path, Access access) const {
  auto folder = folder_of(path);
  if (!folder) return fail_with(std::move(folder).error());
  std::error_code error;
  // create_directories answers false when the folder already existed, which becomes
  // CreatedKey::created.
  const bool created = std::filesystem::create_directories(*folder, error);
  if (error) return system_failure(error.value());
  return CreatedKey{Key(state_, std::move(folder).value(), access), created};
}

std::optional<std::filesystem::path> user_config_folder() {
  const char* config_home = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over in favour of HOME, and an empty HOME gives no folder
  // at all.
  if (config_home && std::filesystem::path(config_home).is_absolute()) return config_home;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".config";
  return std::nullopt;
}

}  // namespace quarn::registry
