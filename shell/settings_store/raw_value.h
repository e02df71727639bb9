#pragma once
// Raw registry values and their conversions: the layer between the settings and
// the store. Reading grows its buffer until the whole value fits; texts are
// UTF-16LE with a terminating NUL, numbers 32-bit little-endian DWORDs.

#include "base/result.h"
#include "shell/settings_store/registry_error.h"
#include "shell/settings_store/registry_store.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::registry {

struct RawValue {
  std::vector<std::uint8_t> bytes;
  std::uint32_t value_type = REG_NONE;
  bool operator==(const RawValue&) const = default;
};

// The size of the first buffer read_raw_value asks with.
inline constexpr std::size_t first_read_size = 2048;

// The whole value `name` of `key`. A type number above REG_QWORD is refused
// (bad_file_type).
Result<RawValue, RegistryError> read_raw_value(const Key& key, std::string_view name);

// The text of a REG_SZ, REG_EXPAND_SZ or REG_MULTI_SZ value, without its trailing
// NULs; the NULs between the strings of a REG_MULTI_SZ become line feeds.
// Environment references in a REG_EXPAND_SZ are left as they are.
Result<std::string, RegistryError> text_from_raw_value(const RawValue& value);

// The number of a 4-byte REG_DWORD (little-endian) or REG_DWORD_BIG_ENDIAN value.
// Another type is refused as bad_file_type, a DWORD of another size as invalid_data.
Result<std::uint32_t, RegistryError> dword_from_raw_value(const RawValue& value);

// A REG_DWORD: the 4 bytes of `number`, little-endian.
RawValue raw_value_from(std::uint32_t number);

// A REG_SZ: `text` as UTF-16LE followed by a NUL unit, which the size counts.
RawValue raw_value_from(std::string_view text);

Result<void, RegistryError> write_value(Key& key, std::string_view name, const RawValue& value);

}  // namespace quarn::registry
