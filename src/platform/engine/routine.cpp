#include "platform/engine/routine.h"

#include <utility>

#include "platform/engine/guard.h"

namespace quellmoor {

/// Owns the coroutine's frame until the clock drops it.
class Routine::State : public Job, public std::enable_shared_from_this<State> {
 public:
  State(QObject* owner, Handle handle) : Job(owner), handle_(handle) {}

  bool IsRunning() const { return IsActive() && !handle_.done(); }

  void Step() override {
    if (handle_.done()) return Cancel();  // it ran through without waiting
    if (ready && ready()) return Resume();
    stillWaiting_ = true;
  }

  void CatchUp() override {
    if (std::exchange(stillWaiting_, false) && ready && ready()) Resume();
  }

  void Release() override {
    if (error) LogException("a routine", std::exchange(error, nullptr));
    ready = nullptr;
    std::exchange(handle_, nullptr).destroy();
  }

  std::function<bool()> ready;
  std::exception_ptr error;
  std::weak_ptr<State> waiter;

 private:
  void Resume() {
    ready = nullptr;
    stillWaiting_ = false;
    handle_.resume();
    if (!handle_.done()) return;
    Cancel();
    // The waiter goes on in this frame, so that nesting routines adds no time.
    const auto next = waiter.lock();
    if (next && next->IsRunning()) next->Resume();
  }

  Handle handle_;
  /// Its wait began before this frame.
  bool stillWaiting_ = false;
};

Routine Routine::promise_type::get_return_object() {
  Routine routine;
  routine.state_ = std::make_shared<State>(owner_, Handle::from_promise(*this));
  state_ = routine.state_.get();
  Clock::instance().Add(routine.state_);
  return routine;
}

void Routine::promise_type::unhandled_exception() { state_->error = std::current_exception(); }

void Routine::promise_type::ResumeWhen(std::function<bool()> ready) {
  state_->ready = std::move(ready);
}

bool Routine::IsRunning() const { return state_ && state_->IsRunning(); }

void Routine::Stop() {
  if (state_) state_->Cancel();
}

void Routine::await_suspend(Handle waiter) {
  state_->waiter = waiter.promise().state_->weak_from_this();
  // Covers a routine that is stopped, or loses its owner, before its end.
  waiter.promise().ResumeWhen([state = state_] { return !state->IsRunning(); });
}

void Routine::await_resume() {
  if (state_ && state_->error) std::rethrow_exception(std::exchange(state_->error, nullptr));
}

Wait NextFrame() {
  return Wait([] { return true; });
}

Wait Seconds(double seconds) {
  const Clock& clock = Clock::instance();
  return Wait([&clock, end = clock.Time() + seconds] { return HasReached(clock.Time(), end); });
}

Wait RealSeconds(double seconds) {
  const Clock& clock = Clock::instance();
  return Wait(
      [&clock, end = clock.RealTime() + seconds] { return HasReached(clock.RealTime(), end); });
}

}  // namespace quellmoor
