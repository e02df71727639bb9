#pragma once
// The current user's registry: keys holding typed values, kept in the user's
// configuration folder. The key Software\Vantrel\Quarn is the folder Vantrel/Quarn
// there, holding one values file (see values_file.h); "Software" stands for the
// configuration folder itself.
//
//   registry::Store store = registry::Store::current_user();
//   auto key = store.create_key("Software\\Vantrel\\Quarn", registry::Access::all);
//   key->key.set("seconds", registry::REG_DWORD, bytes);
//   key->key.close();
//
// Values keep their raw type number and raw bytes; value names compare without
// regard to case. Every change replaces the values file atomically, through a
// symbolic link to its target when the values file is one. A values file that
// cannot be read as one holds no values (a Warn record says so) and stays as it is
// until the next change of that key. A values file that is not a regular file or
// is larger than values_file_limit is never read (a Warn record says so) nor
// replaced: the key's queries and changes fail until it is put right.

#include "base/result.h"
#include "shell/settings_store/registry_error.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace quarn::registry {

// Value types, numbered as the registry numbers them.
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;
inline constexpr std::uint32_t REG_DWORD_BIG_ENDIAN = 5;
inline constexpr std::uint32_t REG_MULTI_SZ = 7;
inline constexpr std::uint32_t REG_QWORD = 11;

// The largest values file the store reads or writes.
inline constexpr std::size_t values_file_limit = 4 * 1024 * 1024;

// One change of a key's values: `data` stored as the value `name` of type `type`,
// or, with `remove`, the value `name` removed.
struct ValueChange {
  std::string_view name;
  bool remove = false;
  std::uint32_t type = REG_NONE;
  std::span<const std::uint8_t> data;
};

enum class Access {
  read,  // query only (KEY_READ)
  all,   // query, set and delete (KEY_ALL_ACCESS)
};

// The answer to a query: the value's type and the size of its data. When the data
// does not fit the buffer, nothing is copied and `more_data` is set: ask again with
// a buffer of at least `size` bytes.
struct QueryAnswer {
  std::uint32_t type = REG_NONE;
  std::size_t size = 0;
  bool more_data = false;
};

struct StoreState;
struct ValuesSnapshot;

// An open key. Close it with close(); a key still open when it goes is closed then.
class Key {
 public:
  Key(Key&& other) noexcept;
  Key& operator=(Key&& other) noexcept;
  ~Key();

  // Reads the value `name` into `buffer` (RegQueryValueExW).
  Result<QueryAnswer, RegistryError> query(std::string_view name,
                                           std::span<std::uint8_t> buffer) const;
  // Stores `data` as the value `name` of type `type`, replacing a value of that name
  // (RegSetValueExW). A replaced value keeps the spelling of its name.
  Result<void, RegistryError> set(std::string_view name, std::uint32_t type,
                                  std::span<const std::uint8_t> data);
  // Removes the value `name`; a value that does not exist is no failure
  // (RegDeleteValueW).
  Result<void, RegistryError> delete_value(std::string_view name);
  // Makes `changes` in order with one replacement of the values file. The first
  // change that cannot be made stops there: the changes before it are made and
  // its failure is returned.
  Result<void, RegistryError> apply(std::span<const ValueChange> changes);
  // Closes the key (RegCloseKey); later operations fail. Closing twice does nothing.
  void close();
  bool is_open() const { return state_ != nullptr; }

 private:
  friend class Store;
  Key(std::shared_ptr<StoreState> state, std::filesystem::path folder, Access access);

  // The key's values as its file holds them now; the file is read and parsed again
  // only when it changed since this key last read it.
  Result<const ValuesSnapshot*, RegistryError> current_values() const;

  std::shared_ptr<StoreState> state_;  // null once closed
  std::filesystem::path folder_;
  Access access_;
  mutable bool warned_ = false;  // a damaged values file was reported for this key
  mutable std::shared_ptr<const ValuesSnapshot> snapshot_;  // the values last read
};

struct CreatedKey {
  Key key;
  bool created;  // false when the key existed already
};

// The root of the current user's keys (HKEY_CURRENT_USER). The root itself is
// never opened or closed; copies share their open-key count.
class Store {
 public:
  // A store kept in `config_folder`; without a folder every key is missing and
  // none can be created.
  explicit Store(std::optional<std::filesystem::path> config_folder);

  // The store of the user running the process, in user_config_folder().
  static Store current_user();

  // Opens the existing key at `path`, such as "Software\\Vantrel\\Quarn"
  // (RegOpenKeyExW).
  Result<Key, RegistryError> open_key(std::string_view path, Access access) const;
  // Opens the key at `path`, creating it and the keys above it when missing
  // (RegCreateKeyExW).
  Result<CreatedKey, RegistryError> create_key(std::string_view path, Access access) const;

  // How many keys are open: opened or created and not yet closed.
  int open_keys() const;

 private:
  Result<std::filesystem::path, RegistryError> folder_of(std::string_view path) const;

  std::shared_ptr<StoreState> state_;
};

// $XDG_CONFIG_HOME when it is an absolute path, else the .config folder in $HOME;
// nothing when neither is known.
std::optional<std::filesystem::path> user_config_folder();

}  // namespace quarn::registry
