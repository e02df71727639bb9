/*
 * Wraps steady_clock::now as the program's fade clock.
 */
#include "core/renderer/svg/element/layout/fade_clock.h"

namespace quarn::element {

FadeClock steady_fade_clock() {
  return [] { return std::chrono::steady_clock::now(); };
}

}  // namespace quarn::element
