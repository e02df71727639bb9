/*
 * Moves registry-style values between typed byte buffers and program values: text as UTF-16LE,
 * numbers as DWORDs in either byte order. Reads query the key with a growing buffer and accept
 * only types up to REG_QWORD.
 */
#include "shell/settings_store/raw_value.h"

#include "shell/settings_store/utf16le.h"

#include <algorithm>

namespace quarn::registry {

Result<RawValue, RegistryError> read_raw_value(const Key& key, std::string_view name) {
  std::vector<std::uint8_t> buffer(first_read_size);
  for (;;) {
    auto answer = key.query(name, buffer);
    if (!answer) return forward_error(std::move(answer));
    if (answer->more_data) {
      // When the key reports more data, the buffer grows to the reported size, never shrinking,
      // and the query repeats.
      buffer.resize(std::max(buffer.size(), answer->size));
      continue;
    }
    if (answer->type > REG_QWORD) return fail_with(bad_file_type_error());
    buffer.resize(answer->size);
    return RawValue{std::move(buffer), answer->type};
  }
}

Result<std::string, RegistryError> text_from_raw_value(const RawValue& value) {
  const std::uint32_t type = value.value_type;
  if (type != REG_SZ && type != REG_EXPAND_SZ && type != REG_MULTI_SZ) {
    return fail_with(bad_file_type_error());
  }
  std::string text = utf8_from_utf16le(value.bytes);
  // Trailing NULs are cut; text made of NULs alone becomes empty, since npos plus 1 is 0.
  text.erase(text.find_last_not_of('\0') + 1);
  // Inner separators become line breaks, so "a\0b\0\0" becomes "a\nb".
  if (type == REG_MULTI_SZ) std::replace(text.begin(), text.end(), '\0', '\n');
  return text;
}

Result<std::uint32_t, RegistryError> dword_from_raw_value(const RawValue& value) {
  const bool little = value.value_type == REG_DWORD;
  if (!little && value.value_type != REG_DWORD_BIG_ENDIAN) return fail_with(bad_file_type_error());
  if (value.bytes.size() != 4) return fail_with(invalid_data_error());
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // Little-endian bytes are read from the end: 01 02 03 04 give 0x04030201 as REG_DWORD, and
    // 0x01020304 as big-endian.
    const std::uint32_t byte = value.bytes[little ? 3 - i : i];
    number = (number << 8) | byte;
  }
  return number;
}

RawValue raw_value_from(std::uint32_t number) {
  return {{static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
           static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)},
          REG_DWORD};
}

RawValue raw_value_from(std::string_view text) {
  std::vector<std::uint8_t> bytes = utf16le_from_utf8(text);
  // Two zero bytes end the UTF-16 string.
  bytes.push_back(0);
  bytes.push_back(0);
  return {std::move(bytes), REG_SZ};
}

Result<void, RegistryError> write_value(Key& key, std::string_view name, const RawValue& value) {
  return key.set(name, value.value_type, value.bytes);
}

}  // namespace quarn::registry
