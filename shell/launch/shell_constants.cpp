/*
 * Exposes the version from the QUARN_PRODUCT_VERSION build macro and the built-in face text.
 */
#include "shell/launch/shell_constants.h"

#include "assets/builtin_face.h"

namespace quarn::shell {

std::string_view product_version() { return QUARN_PRODUCT_VERSION; }

std::string_view builtin_face() { return builtin_face_text(); }

}  // namespace quarn::shell
