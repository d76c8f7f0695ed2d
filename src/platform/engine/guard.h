#pragma once

#include <exception>

namespace quellmoor {

void LogException(const char* where, std::exception_ptr error);

/// Runs game code on behalf of the engine. An exception is logged and goes no further, because one
/// that crossed QML or a Qt signal could abort the process. Returns whether `code` ran through.
template <class Code>
bool Guarded(const char* where, Code&& code) {
  try {
    code();
    return true;
  } catch (...) {
    LogException(where, std::current_exception());
    return false;
  }
}

}  // namespace quellmoor
