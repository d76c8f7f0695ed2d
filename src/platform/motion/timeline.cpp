/*
 * Turns elapsed time into a loop number and a progress within that loop, which Show makes visible.
 * A timeline on its own advances in Step and cancels itself once complete. One inside a sequence
 * is moved by the sequence's SeekParts, and its own Step only cancels it when the sequence is gone
 * or inactive.
 */
#include "platform/motion/timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/guard.h"
#include "platform/engine/objects.h"

namespace quellmoor {

void Timeline::Callback::operator()() const {
  if (call && IsAlive(owner)) Guarded("a tween's callback", call);
}

void Timeline::Step() {
  if (sequence) {
    const auto driver = sequence->lock();
    if (!driver || !driver->IsActive()) Cancel();
    return;
  }
  elapsed_ += DeltaTime();
  Seek(elapsed_);
  if (complete_) Cancel();
}

void Timeline::Seek(double time) {
  if (!IsPlaying() || !HasReached(time, delay)) return;
  // Rewind leaves begun_ set, so a replay keeps the start value first read and does not call
  // onStart again.
  if (!std::exchange(begun_, true)) {
    Begin();
    onStart();
    if (!IsActive()) return;
  }

  if (length_ <= 0 || (loops != kEndless && HasReached(time, TotalLength()))) {
    // The end is progress 1 of the last play, where the floor below would give progress 0 of the
    // next. A length of 0 also ends here, which avoids a division by zero.
    Show(1, std::max(loops, 1) - 1);
    complete_ = true;
    onComplete();
    return;
  }
  // With delay 1 and length 2, time 6 makes 2.5 plays: progress 0.5 in loop 2.
  const double plays = std::max(time - delay, 0.0) / length_;
  Show(plays - std::floor(plays), std::floor(plays));
}

void ValueTimeline::Begin() {
  if (!channel_.isEmpty()) {
    for (const auto& job : Clock::instance().Jobs()) {
      auto* rival = job->Owner() == Owner() ? dynamic_cast<ValueTimeline*>(job.get()) : nullptr;
      // Parts of one sequence take turns by themselves, also when it loops.
      const bool sibling =
          rival && sequence && rival->sequence && sequence->lock() == rival->sequence->lock();
      // The newest tween on a channel wins. A muted rival runs on, so its duration and callbacks
      // still count. This loop can also meet the timeline itself, so write_ must be set after it.
      if (rival && !sibling && rival->channel_ == channel_) rival->write_ = nullptr;
    }
  }
  write_ = begin_();
}

void ValueTimeline::Show(double progress, double loop) {
  if (!write_) return;
  const bool backward = loopType == LoopType::Yoyo && std::fmod(loop, 2) != 0;
  const double eased = ease.valueForProgress(backward ? 1 - progress : progress);
  // Incremental play number 2 at eased 0.5 writes 2.5, carrying on past the end value.
  write_(loopType == LoopType::Incremental ? loop + eased : eased);
}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> part) {
  length_ = std::max(length_, time + part->TotalLength());
  // Parts with equal start times stay in the order of insertion.
  const auto later = std::ranges::upper_bound(entries_, time, {}, &Entry::start);
  entries_.insert(later, {time, std::move(part)});
}

void SequenceTimeline::Rewind() {
  Timeline::Rewind();
  for (const Entry& entry : entries_) entry.part->Rewind();
}

void SequenceTimeline::Show(double progress, double loop) {
  if (std::exchange(loop_, loop) != loop) {
    // Finishes the old play first, since a frame can jump over its last moments, and then makes
    // the parts playable again.
    SeekParts(length_);
    Rewind();
  }
  SeekParts(progress * length_);
}

void SequenceTimeline::SeekParts(double time) {
  for (std::size_t i = 0; i < entries_.size() && IsActive(); ++i) {
    // A copy, because seeking can run a callback that inserts a part and moves the entries.
    const Entry entry = entries_[i];
    entry.part->Seek(time - entry.start);
  }
}

}  // namespace quellmoor
