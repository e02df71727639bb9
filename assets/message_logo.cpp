#include "assets/message_logo.h"

namespace quarn {
namespace embedded {
std::string_view message_logo();  // defined by quarn_embed from assets/message_logo.png
}  // namespace embedded

std::string_view message_logo_png() { return embedded::message_logo(); }

}  // namespace quarn
