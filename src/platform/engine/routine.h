#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/clock.h"

namespace quellmoor {

/// A timed step: a member coroutine of a QObject, which owns it.
///
/// Calling it runs it at once up to its first `co_await`; the clock carries it on from there, and
/// it is never resumed once its owner is destroyed. Take parameters by value. An exception goes to
/// the routine that awaits this one, or else to the log.
///
/// GCC 12 destroys a capturing lambda or an aggregate made inside a `co_await` expression twice,
/// and can miscompile `if (co_await x)`: give such values a named local.
class Routine {
  class State;

 public:
  class promise_type {
   public:
    template <class Owner, class... Arguments>
    explicit promise_type(Owner& owner, const Arguments&...) : owner_(&owner) {}

    Routine get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    /// Has the clock resume the routine on the first later frame on which `ready` holds.
    void ResumeWhen(std::function<bool()> ready);

   private:
    friend class Routine;
    QObject* owner_;
    State* state_ = nullptr;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;

  bool IsRunning() const;
  void Stop();

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Handle waiter);
  void await_resume();

 private:
  std::shared_ptr<State> state_;
};

/// Something to `co_await`: resumes on the first later frame on which its condition holds.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> ready) : ready_(std::move(ready)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) { routine.promise().ResumeWhen(std::move(ready_)); }
  void await_resume() const {}

 private:
  std::function<bool()> ready_;
};

Wait NextFrame();
/// Scaled time. Like `RealSeconds`, it waits at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);

/// A result that arrives later, from the network or an outside service. A routine `co_await`s it,
/// so the answer can never reach an object that is gone. Copies share the result.
template <class T>
class Pending {
 public:
  Pending() = default;
  Pending(T ready) { Resolve(std::move(ready)); }

  void Resolve(T value) const { *result_ = std::move(value); }
  bool IsReady() const { return result_->has_value(); }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const {
    routine.promise().ResumeWhen([result = result_] { return result->has_value(); });
  }
  T await_resume() const { return result_->value(); }

 private:
  std::shared_ptr<std::optional<T>> result_ = std::make_shared<std::optional<T>>();
};

}  // namespace quellmoor
