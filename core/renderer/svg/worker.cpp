/*
 * Turns a caught exception into the failure text a worker sends, with fixed texts for
 * out-of-memory and unknown exceptions.
 */
#include "core/renderer/svg/worker.h"

#include <new>

namespace quarn {

std::string exception_text(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::bad_alloc&) {
    return "Out of memory";
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace quarn
