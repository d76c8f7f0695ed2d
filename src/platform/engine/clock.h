#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/singletons.h"

namespace quellmoor {

/// Work that advances once a frame until it ends, is cancelled or loses its owner.
class Job {
 public:
  explicit Job(QObject* owner) : owner_(owner) {}
  virtual ~Job() = default;

  QObject* Owner() const { return owner_; }
  bool IsActive() const;
  void Cancel() { ended_ = true; }

  virtual void Step() = 0;
  /// Called after every job has stepped, for one that waits on what a younger job hands over.
  virtual void CatchUp() {}
  /// Called once, between steps, when the clock drops the job.
  virtual void Release() {}

 private:
  QPointer<QObject> owner_;
  bool ended_ = false;
};

/// The game's one source of time. Scaled time stands still while the game is paused; real time does
/// not. Both advance only through `Advance`, so a test decides how fast they run.
class Clock : public Singletons<Clock> {
 public:
  ~Clock();

  double Time() const { return time_; }
  double RealTime() const { return realTime_; }
  double DeltaTime() const { return deltaTime_; }
  double RealDeltaTime() const { return realDeltaTime_; }
  void SetTimeScale(double scale) { timeScale_ = scale; }

  /// The job takes its first step on the next frame.
  void Add(std::shared_ptr<Job> job);
  const std::vector<std::shared_ptr<Job>>& Jobs() const { return jobs_; }

  /// Starts a frame `seconds` after the last one and steps the jobs, oldest first.
  void Advance(double seconds);
  void DropEndedJobs();

 private:
  std::vector<std::shared_ptr<Job>> jobs_;
  double time_ = 0;
  double realTime_ = 0;
  double deltaTime_ = 0;
  double realDeltaTime_ = 0;
  double timeScale_ = 1;
};

/// Whether `now` has reached `deadline`, forgiving the rounding of summed frame times.
inline bool HasReached(double now, double deadline) { return now + 1e-9 >= deadline; }

/// The scaled and the real length of the current frame, in seconds.
inline double DeltaTime() { return Clock::instance().DeltaTime(); }
inline double RealDeltaTime() { return Clock::instance().RealDeltaTime(); }

/// A way to cancel a delayed or repeating call. Dropping it cancels nothing.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<Job> job) : job_(std::move(job)) {}

  void Cancel();

 private:
  std::weak_ptr<Job> job_;
};

/// Calls `call` once, after `seconds` of scaled time, unless `owner` is gone by then.
Timer After(QObject* owner, double seconds, std::function<void()> call);

/// Calls `call` every `seconds` of scaled time for as long as `owner` lives.
Timer Every(QObject* owner, double seconds, std::function<void()> call);

}  // namespace quellmoor
