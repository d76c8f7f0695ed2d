/*
 * Runs a thread that sleeps until a step is armed, then until that step's deadline. Arm and Disarm
 * change the shared state under its mutex and wake the thread, which then looks at the state
 * afresh. Past the deadline it prints the step's name and aborts the whole process.
 */
#include "robustness/watchdog.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace quellmoor {

struct Watchdog::State {
  std::mutex mutex;
  std::condition_variable changed;
  // Written before the thread starts and not changed afterwards, so it is read without further
  // care.
  std::chrono::steady_clock::duration limit;
  // Empty while no step is armed.
  std::optional<std::chrono::steady_clock::time_point> armedAt;
  std::string what;
  bool stopping = false;
  std::thread thread;
};

Watchdog::Watchdog(double seconds) : state_(std::make_unique<State>()) {
  state_->limit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(seconds));
  // The thread holds a bare pointer to the state, so the destructor must join it before the state
  // is freed.
  state_->thread = std::thread([state = state_.get()] {
    std::unique_lock lock(state->mutex);
    while (!state->stopping) {
      // A wait can time out just as Arm moves the deadline or Disarm clears it, so both are
      // checked again under the lock before aborting.
      if (!state->armedAt) {
        state->changed.wait(lock);
      } else if (state->changed.wait_until(lock, *state->armedAt + state->limit) ==
                     std::cv_status::timeout &&
                 state->armedAt &&
                 std::chrono::steady_clock::now() >= *state->armedAt + state->limit) {
        std::fprintf(stderr, "hung: %s\n", state->what.c_str());
        std::abort();
      }
    }
  });
}

Watchdog::~Watchdog() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->changed.notify_all();
  state_->thread.join();
}

void Watchdog::Arm(const QString& what) {
  {
    std::lock_guard lock(state_->mutex);
    state_->armedAt = std::chrono::steady_clock::now();
    state_->what = what.toStdString();
  }
  state_->changed.notify_all();
}

void Watchdog::Disarm() {
  {
    std::lock_guard lock(state_->mutex);
    state_->armedAt.reset();
  }
  state_->changed.notify_all();
}

}  // namespace quellmoor
