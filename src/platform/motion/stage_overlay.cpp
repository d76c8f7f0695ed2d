/*
 * Enters tutorial stages by index: StartAt cancels what the previous stage scheduled, publishes
 * the new name, fires or schedules the cues and, given a duration, sets a timer for NextStage. An
 * index outside the list, such as the one after the last stage, ends the tutorial.
 */
#include "platform/motion/stage_overlay.h"

#include <utility>

namespace quellmoor {

void StageOverlay::Start() {
  if (startsByItself) StartAt(0);
}

void StageOverlay::StartAt(int stage) {
  for (Timer& timer : std::exchange(scheduled_, {})) timer.Cancel();
  unfiredCues_ = 0;
  active_ = stage >= 0 && stage < stages.size() ? stage : kNone;
  if (active_ == kNone) return SetActiveStageName({});

  const Stage& entered = *stages[stage];
  SetActiveStageName(entered.name);
  for (Cue* cue : entered.cues) {
    if (cue->time > 0) {
      ++unfiredCues_;
      scheduled_.push_back(After(this, cue->time, [this, cue] {
        --unfiredCues_;
        cue->Fire();
      }));
    } else {
      cue->Fire();
      // The cue moved to another stage, whose timers must not be joined by this stage's.
      if (active_ != stage) return;
    }
  }
  if (entered.duration > 0) {
    scheduled_.push_back(After(this, entered.duration, [this] { NextStage(); }));
  }
}

void StageOverlay::NextStage() {
  if (active_ != kNone) StartAt(active_ + 1);
}

double StageOverlay::Progress() const {
  // The first of four stages gives 0.25, the last gives 1.
  return active_ == kNone ? 0 : (active_ + 1.0) / static_cast<double>(stages.size());
}

}  // namespace quellmoor
