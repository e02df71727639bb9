#include "assets/loading_logo.h"

namespace quarn {
namespace embedded {
std::string_view loading_logo();  // defined by quarn_embed from assets/loading_logo.svg
}  // namespace embedded

std::string_view loading_logo_text() { return embedded::loading_logo(); }

}  // namespace quarn
