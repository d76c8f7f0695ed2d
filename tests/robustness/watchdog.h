#pragma once

#include <QString>

#include <memory>

namespace quellmoor {

/// Aborts the process, naming what was running, when one armed step takes longer than a limit of
/// real time: a loop without bound would otherwise hang the run with no word of where.
class Watchdog {
 public:
  explicit Watchdog(double seconds);
  ~Watchdog();
  void Arm(const QString& what);
  void Disarm();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quellmoor
