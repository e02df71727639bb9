#include "shell/settings_store/registry_store.h"

#include "base/log.h"
#include "shell/settings_store/atomic_file.h"
#include "shell/settings_store/registry_name.h"
#include "shell/settings_store/values_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace quarn::registry {

struct StoreState {
  std::optional<std::filesystem::path> root;
  int open_keys = 0;
};

namespace {

constexpr std::string_view values_file_name = "values";
constexpr std::string_view software_key = "Software";

Failure<RegistryError> system_failure(int error_number) {
  return fail_with(error_from_errno(error_number));
}

bool is_folder_name(std::string_view part) {
  return !part.empty() && part != "." && part != ".." && part.find('/') == std::string_view::npos &&
         is_valid_name(part);
}

// The values of the key in `folder`. A damaged values file holds none; it is
// reported once for each key (`warned`).
Result<std::vector<StoredValue>, RegistryError> read_values(const std::filesystem::path& folder,
                                                            bool& warned) {
  const std::filesystem::path file = folder / values_file_name;
  auto text = read_file_if_present(file);
  if (!text) return fail_with(std::move(text).error());
  if (!text.value()) return std::vector<StoredValue>{};
  auto values = decode_values(**text);
  if (values) return std::move(values).value();
  if (!warned) {
    log::warn(log::target::windows, "Ignoring the damaged values file {}: {}", file.string(),
              values.error().message);
    warned = true;
  }
  return std::vector<StoredValue>{};
}

Result<void, RegistryError> write_values(const std::filesystem::path& folder,
                                         std::span<const StoredValue> values) {
  return replace_file(folder / values_file_name, encode_values(values));
}

std::vector<StoredValue>::iterator find_value(std::vector<StoredValue>& values,
                                              std::string_view name) {
  return std::find_if(values.begin(), values.end(),
                      [&](const StoredValue& value) { return same_name(value.name, name); });
}

}  // namespace

Key::Key(std::shared_ptr<StoreState> state, std::filesystem::path folder, Access access)
    : state_(std::move(state)), folder_(std::move(folder)), access_(access) {
  ++state_->open_keys;
}

Key::Key(Key&& other) noexcept
    : state_(std::move(other.state_)),
      folder_(std::move(other.folder_)),
      access_(other.access_),
      warned_(other.warned_) {}

Key& Key::operator=(Key&& other) noexcept {
  if (this != &other) {
    close();
    state_ = std::move(other.state_);
    folder_ = std::move(other.folder_);
    access_ = other.access_;
    warned_ = other.warned_;
  }
  return *this;
}

Key::~Key() { close(); }

void Key::close() {
  if (!state_) return;
  --state_->open_keys;
  state_.reset();
}

Result<QueryAnswer, RegistryError> Key::query(std::string_view name,
                                              std::span<std::uint8_t> buffer) const {
  if (!state_) return system_failure(EBADF);
  if (!is_valid_name(name)) return system_failure(EINVAL);
  auto values = read_values(folder_, warned_);
  if (!values) return fail_with(std::move(values).error());
  const auto found = find_value(*values, name);
  if (found == values->end()) return system_failure(ENOENT);
  QueryAnswer answer{found->type, found->data.size(), found->data.size() > buffer.size()};
  if (!answer.more_data) std::copy(found->data.begin(), found->data.end(), buffer.begin());
  return answer;
}

Result<void, RegistryError> Key::check_writable(std::string_view name) const {
  if (!state_) return system_failure(EBADF);
  if (access_ != Access::all) return system_failure(EACCES);
  if (!is_valid_name(name)) return system_failure(EINVAL);
  return {};
}

Result<void, RegistryError> Key::set(std::string_view name, std::uint32_t type,
                                     std::span<const std::uint8_t> data) {
  if (auto writable = check_writable(name); !writable) return writable;
  auto values = read_values(folder_, warned_);
  if (!values) return fail_with(std::move(values).error());
  const auto found = find_value(*values, name);
  if (found == values->end()) {
    values->push_back({std::string(name), type, {data.begin(), data.end()}});
  } else {
    found->type = type;
    found->data.assign(data.begin(), data.end());
  }
  return write_values(folder_, *values);
}

Result<void, RegistryError> Key::delete_value(std::string_view name) {
  if (auto writable = check_writable(name); !writable) return writable;
  auto values = read_values(folder_, warned_);
  if (!values) return fail_with(std::move(values).error());
  const auto found = find_value(*values, name);
  if (found == values->end()) return {};
  values->erase(found);
  return write_values(folder_, *values);
}

Store::Store(std::optional<std::filesystem::path> config_folder)
    : state_(std::make_shared<StoreState>(StoreState{std::move(config_folder)})) {}

Store Store::current_user() { return Store(user_config_folder()); }

int Store::open_keys() const { return state_->open_keys; }

Result<std::filesystem::path, RegistryError> Store::folder_of(std::string_view path) const {
  if (!state_->root) return system_failure(ENOENT);
  std::filesystem::path folder = *state_->root;
  bool first = true;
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
  if (::stat(folder->c_str(), &status) != 0) return system_failure(errno);
  if (!S_ISDIR(status.st_mode)) return system_failure(ENOTDIR);
  return Key(state_, std::move(folder).value(), access);
}

Result<CreatedKey, RegistryError> Store::create_key(std::string_view path, Access access) const {
  auto folder = folder_of(path);
  if (!folder) return fail_with(std::move(folder).error());
  std::error_code error;
  const bool created = std::filesystem::create_directories(*folder, error);
  if (error) return system_failure(error.value());
  return CreatedKey{Key(state_, std::move(folder).value(), access), created};
}

std::optional<std::filesystem::path> user_config_folder() {
  const char* config_home = std::getenv("XDG_CONFIG_HOME");
  if (config_home && std::filesystem::path(config_home).is_absolute()) return config_home;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".config";
  return std::nullopt;
}

}  // namespace quarn::registry
