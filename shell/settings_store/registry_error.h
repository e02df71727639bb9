#pragma once
// The errors of the registry store: what kind of failure it was, so that callers
// can tell "not found" from a real failure, and the system's text for it.

#include <string>

namespace quarn::registry {

enum class ErrorCode {
  not_found,          // no such key or value
  access_denied,      // the key or its folder may not be changed
  invalid_handle,     // the key was closed
  invalid_parameter,  // a key path or value name the store cannot hold
  bad_file_type,      // a value of a type the reader does not accept
  invalid_data,       // a value of the right type but the wrong size
  not_regular_file,   // a values file that is a folder, a pipe, a device or a socket
  too_large,          // a values file larger than the store reads
  failed,             // any other failure of the system
};

struct RegistryError {
  ErrorCode code = ErrorCode::failed;
  std::string message;
  bool operator==(const RegistryError&) const = default;
};

// The error for the system error number `error_number`, with the system's text.
RegistryError error_from_errno(int error_number);

// A value whose type the reader does not accept.
RegistryError bad_file_type_error();

// A value of an accepted type whose data has the wrong size.
RegistryError invalid_data_error();

// A file that is not a regular file where one was expected.
RegistryError not_regular_file_error();

// A file larger than the store reads or writes.
RegistryError too_large_error();

}  // namespace quarn::registry
