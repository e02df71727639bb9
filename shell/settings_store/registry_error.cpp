/*
 * Sorts system error numbers into the store's error kinds and builds the errors that have no
 * system number of their own. Each error pairs its kind with a text, taken from the generic
 * category where a system number exists.
 */
#include "shell/settings_store/registry_error.h"

#include <cerrno>
#include <system_error>

namespace quarn::registry {
namespace {

ErrorCode code_of(int error_number) {
  switch (error_number) {
    // A path part that is a file rather than a folder, which open_key reports as ENOTDIR, also
    // counts as a missing key.
    case ENOENT:
    case ENOTDIR:
      return ErrorCode::not_found;
    case EACCES:
    case EPERM:
    case EROFS:
      return ErrorCode::access_denied;
    case EBADF:
      return ErrorCode::invalid_handle;
    case EINVAL:
      return ErrorCode::invalid_parameter;
    // Any number not listed here, such as EIO or ENOSPC, becomes a plain failure.
    default:
      return ErrorCode::failed;
  }
}

}  // namespace

RegistryError error_from_errno(int error_number) {
  return {code_of(error_number), std::generic_category().message(error_number)};
}

// These two have no system error number of their own; they carry the texts the
// registry gives for them.
RegistryError bad_file_type_error() {
  return {ErrorCode::bad_file_type, "The file type being saved or retrieved has been blocked."};
}

RegistryError invalid_data_error() { return {ErrorCode::invalid_data, "The data is invalid."}; }

RegistryError not_regular_file_error() {
  return {ErrorCode::not_regular_file, "Not a regular file"};
}

// Uses the system's EFBIG text even though the limit being exceeded is the store's own.
RegistryError too_large_error() {
  return {ErrorCode::too_large, std::generic_category().message(EFBIG)};
}

}  // namespace quarn::registry
