#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/motion/tween.h"

namespace quellmoor {

/// What stands behind a `Tween` handle: delay, loops and callbacks around one play of something.
class Timeline : public Job {
 public:
  struct Callback {
    QPointer<QObject> owner;
    std::function<void()> call;

    void operator()() const;
  };

  Timeline(QObject* owner, double seconds) : Job(owner), length_(seconds) {}

  /// With the delay and every loop; an endless tween counts as one play.
  double TotalLength() const { return delay + length_ * std::max(loops, 1); }
  /// Shows the moment `time` seconds after the start, the delay included.
  void Seek(double time);
  /// Makes an ended timeline playable again.
  virtual void Rewind() { complete_ = false; }
  bool IsPlaying() const { return IsActive() && !complete_; }

  QEasingCurve ease{QEasingCurve::OutQuad};
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Callback onStart;
  Callback onComplete;
  /// The sequence that drives this timeline in place of the clock.
  std::optional<std::weak_ptr<Timeline>> sequence;

 protected:
  virtual void Begin() {}
  /// `progress` runs from 0 to 1 within play number `loop`.
  virtual void Show(double progress, double loop) = 0;

  double length_;

 private:
  void Step() override;
  void Release() override { onStart = onComplete = {}; }

  double elapsed_ = 0;
  bool begun_ = false;
  bool complete_ = false;
};

/// Animates one value of its owner.
class ValueTimeline : public Timeline {
 public:
  /// Takes the eased progress.
  using Writer = std::function<void(double)>;

  /// `begin` reads the start value and gives the writer. An empty `channel` competes with nothing.
  ValueTimeline(QObject* owner, QByteArray channel, double seconds, std::function<Writer()> begin)
      : Timeline(owner, seconds), channel_(std::move(channel)), begin_(std::move(begin)) {}

  const QByteArray& Channel() const { return channel_; }

 private:
  void Begin() override;
  void Show(double progress, double loop) override;

  QByteArray channel_;
  std::function<Writer()> begin_;
  Writer write_;
};

class SequenceTimeline : public Timeline {
 public:
  explicit SequenceTimeline(QObject* owner) : Timeline(owner, 0) {}

  double End() const { return length_; }
  void Extend(double seconds) { length_ += seconds; }
  void Insert(double time, std::shared_ptr<Timeline> part);
  void Rewind() override;

  double lastAppended = 0;

 private:
  struct Entry {
    double start;
    std::shared_ptr<Timeline> part;
  };

  void Show(double progress, double loop) override;
  void SeekParts(double time);

  std::vector<Entry> entries_;
  double loop_ = 0;
};

}  // namespace quellmoor
