/*
 * Advances scaled and real time and steps the jobs that depend on them. Delayed and repeating
 * calls are jobs too: Schedule hands one to the clock, which owns it, while the Timer holds only a
 * weak reference. An ended job is skipped at once but stays in the list until DropEndedJobs
 * releases it.
 */
#include "platform/engine/clock.h"

#include <algorithm>

#include "platform/engine/guard.h"
#include "platform/engine/objects.h"

namespace quellmoor {
namespace {

class DelayedCall : public Job {
 public:
  DelayedCall(QObject* owner, double seconds, bool repeats, std::function<void()> call)
      : Job(owner),
        call_(std::move(call)),
        interval_(seconds),
        due_(Clock::instance().Time() + seconds),
        repeats_(repeats) {}

  void Step() override {
    if (!HasReached(Clock::instance().Time(), due_)) return;
    // Counted from the old due time, so lateness does not add up: with an interval of 1, a call
    // due at 1.0 that runs at 1.2 is next due at 2.0. A frame makes one call at most, however late
    // it is.
    due_ += interval_;
    if (!repeats_) Cancel();
    // Guarded here as well, so that a repeating call that throws is logged and keeps repeating;
    // Advance would cancel the job.
    Guarded("a delayed call", call_);
  }

 private:
  std::function<void()> call_;
  double interval_;
  double due_;
  bool repeats_;
};

Timer Schedule(QObject* owner, double seconds, bool repeats, std::function<void()> call) {
  auto job = std::make_shared<DelayedCall>(owner, seconds, repeats, std::move(call));
  Clock::instance().Add(job);
  return Timer(job);
}

}  // namespace

bool Job::IsActive() const { return !ended_ && IsAlive(owner_); }

Clock::~Clock() {
  for (const auto& job : jobs_) job->Cancel();
  DropEndedJobs();
}

void Clock::Add(std::shared_ptr<Job> job) { jobs_.push_back(std::move(job)); }

void Clock::Advance(double seconds) {
  realDeltaTime_ = seconds;
  deltaTime_ = seconds * timeScale_;
  realTime_ += realDeltaTime_;
  time_ += deltaTime_;

  // By index: a step may add jobs, and those wait for the next frame.
  const std::size_t count = jobs_.size();
  for (const auto pass : {&Job::Step, &Job::CatchUp}) {
    for (std::size_t i = 0; i < count; ++i) {
      // This refers to the job itself, so it stays valid when a step adds jobs and the vector
      // reallocates. The list must not shrink during the passes, as `count` is fixed.
      Job& job = *jobs_[i];
      if (job.IsActive() && !Guarded("a timed step", [&] { (job.*pass)(); })) job.Cancel();
    }
  }
}

void Clock::DropEndedJobs() {
  const auto firstEnded = std::stable_partition(jobs_.begin(), jobs_.end(),
                                                [](const auto& job) { return job->IsActive(); });
  // Moved out first, because releasing a job may add others.
  const std::vector ended(std::make_move_iterator(firstEnded),
                          std::make_move_iterator(jobs_.end()));
  jobs_.erase(firstEnded, jobs_.end());
  for (const auto& job : ended) {
    // A job that ended by losing its owner has not set its own flag yet.
    job->Cancel();
    job->Release();
  }
}

void Timer::Cancel() {
  if (const auto job = job_.lock()) job->Cancel();
}

Timer After(QObject* owner, double seconds, std::function<void()> call) {
  return Schedule(owner, seconds, false, std::move(call));
}

Timer Every(QObject* owner, double seconds, std::function<void()> call) {
  return Schedule(owner, seconds, true, std::move(call));
}

}  // namespace quellmoor
