#include "assets/builtin_face.h"

namespace quarn {
namespace embedded {
std::string_view builtin_face();  // defined by quarn_embed from assets/tessary.svg
}  // namespace embedded

std::string_view builtin_face_text() { return embedded::builtin_face(); }

}  // namespace quarn
