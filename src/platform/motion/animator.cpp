/*
 * Plays one clip at a time by writing interpolated key values into the targets' properties and
 * firing cues as the clip's time passes them. Entering a clip resets the time and shows its first
 * moment at once. Each Update then advances the time, shows the tracks and only after that fires
 * cues, so a cue finds the properties already moved.
 */
#include "platform/motion/animator.h"

#include <cmath>
#include <utility>

namespace quellmoor {

void Track::Show(double time) {
  double previousTime = 0;
  std::optional<double> value;
  for (const QVariant& key : std::as_const(keys)) {
    const QVariantList pair = key.toList();
    const double keyTime = At(pair, 0).toDouble();
    const double keyValue = At(pair, 1).toDouble();
    if (time < keyTime) {
      const QEasingCurve curve(static_cast<QEasingCurve::Type>(ease));
      const double progress = (time - previousTime) / (keyTime - previousTime);
      // Before the first key there is no earlier value, so that key's own value is held. Keys [[0,
      // 1], [0.4, 1.2]] at time 0.1 give progress 0.25, which InOutQuad eases to 0.125, so the
      // value is 1.025.
      value = std::lerp(value.value_or(keyValue), keyValue, curve.valueForProgress(progress));
      break;
    }
    previousTime = keyTime;
    value = keyValue;
  }
  if (value) target->setProperty(qUtf8Printable(property), *value);
}

void Animator::Awake() {
  if (!initial.isEmpty()) Play(initial);
}

void Animator::Play(const QString& state) { Enter(&Clip::name, state); }

void Animator::SetTrigger(const QString& trigger) { Enter(&Clip::trigger, trigger); }

void Animator::Enter(QString Clip::*field, const QString& value) {
  const auto found = std::ranges::find(std::as_const(clips), value, field);
  if (found == clips.cend()) throw std::invalid_argument("no clip for " + value.toStdString());
  clip_ = *found;
  time_ = 0;
  // A start before 0 lets a cue at time 0 fire on the first Update.
  cuesFiredUpTo_ = -1;
  playing_ = true;
  ++play_;
  ShowTracks();
}

void Animator::Update() {
  if (!playing_) return;
  time_ += DeltaTime();
  const bool ended = HasReached(time_, clip_->length);
  if (ended) time_ = clip_->length;
  ShowTracks();

  const int play = play_;
  // Moved on before any cue fires, because a cue may call Play, whose reset to -1 must not be
  // overwritten.
  const double firedUpTo = std::exchange(cuesFiredUpTo_, time_);
  for (QObject* part : std::as_const(clip_->parts)) {
    auto* cue = qobject_cast<Cue*>(part);
    if (cue && !HasReached(firedUpTo, cue->time) && HasReached(time_, cue->time)) cue->Fire();
    // The cue has entered a clip, so the remaining parts and the end handling no longer apply.
    if (play != play_) return;
  }

  if (!ended) return;
  playing_ = false;
  if (const QString next = clip_->loop ? clip_->name : clip_->next; !next.isEmpty()) Play(next);
}

void Animator::ShowTracks() {
  for (QObject* part : std::as_const(clip_->parts)) {
    if (auto* track = qobject_cast<Track*>(part)) track->Show(time_);
  }
}

}  // namespace quellmoor
