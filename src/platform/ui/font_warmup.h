#pragma once

#include <thread>

namespace quellmoor::ui {

/// Reads the system's fonts into Qt's font database on a thread of its own, which takes about as
/// long as building the window. The first text to be laid out then finds the database filled.
class FontWarmup {
 public:
  FontWarmup();

 private:
  std::jthread reader_;
};

}  // namespace quellmoor::ui
