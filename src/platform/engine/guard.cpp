/*
 * Rethrows a captured exception to learn its type, then logs its message if it is a
 * std::exception.
 */
#include "platform/engine/guard.h"

#include <QtGlobal>

namespace quellmoor {

void LogException(const char* where, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    qWarning("Exception in %s: %s", where, exception.what());
  } catch (...) {
    qWarning("Exception in %s", where);
  }
}

}  // namespace quellmoor
