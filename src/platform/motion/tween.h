#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QList>
#include <QPointF>

#include <functional>
#include <memory>

#include "platform/engine/routine.h"

class QQuickItem;

namespace quellmoor {

class Timeline;
class SequenceTimeline;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kEndless = -1;

/// A handle on a running animation, in scaled time. It starts by itself on the next frame, reads
/// its start value then, and ends with the object it animates. Of two tweens on one property, the
/// one that started later writes it. A routine can `co_await` one.
class Tween {
 public:
  Tween();
  explicit Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  /// The default is `QEasingCurve::OutQuad`.
  Tween SetEase(const QEasingCurve& ease) const;
  Tween SetDelay(double seconds) const;
  /// `count` plays in all, or `kEndless`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// A callback is skipped when its `owner` is gone.
  Tween OnStart(QObject* owner, std::function<void()> call) const;
  Tween OnComplete(QObject* owner, std::function<void()> call) const;

  bool IsPlaying() const;
  /// Stops where it stands, without the completion callback.
  void Kill() const;

  bool await_ready() const { return !IsPlaying(); }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}

 private:
  friend class Sequence;
  std::shared_ptr<Timeline> timeline_;
};

/// Tweens and callbacks on one time line. Set a tween up fully before adding it.
class Sequence : public Tween {
 public:
  explicit Sequence(QObject* owner);

  /// At the end of what the sequence holds so far.
  Sequence& Append(const Tween& tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> call);
  /// Together with the tween appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(double time, const Tween& tween);
  Sequence& InsertCallback(double time, std::function<void()> call);

 private:
  SequenceTimeline& Parts() const;
};

/// Every function throws when its object is null.
namespace tween {

/// Hands `apply` the values from `from` to `to`. Tweens that name the same `channel` of one owner
/// count as tweens on one property.
Tween Value(QObject* owner, double from, double to, double seconds,
            std::function<void(double)> apply, const char* channel = nullptr);
/// A numeric Qt property, such as a slider's "value".
Tween Number(QObject* object, const char* property, double to, double seconds);
Tween Colour(QObject* object, const char* property, const QColor& to, double seconds);

Tween Scale(QQuickItem* item, double to, double seconds);
Tween Fade(QQuickItem* item, double opacity, double seconds);
/// Degrees, clockwise; more than 360 makes several turns.
Tween Rotate(QQuickItem* item, double degrees, double seconds);

/// To a position on the canvas.
Tween Move(QQuickItem* item, QPointF position, double seconds);
/// To a position relative to the parent's centre.
Tween MoveLocal(QQuickItem* item, QPointF position, double seconds);
/// Through positions on the canvas, in straight lines at an even pace.
Tween Path(QQuickItem* item, const QList<QPointF>& points, double seconds);

// These spring back to where they began, so they also suit an anchored object. `vibrato` is the
// number of swings a second; a punch's `elasticity`, from 0 to 1, is how far it swings back past
// the rest, as a share of how far it swings out.
Tween PunchScale(QQuickItem* item, double strength, double seconds, int vibrato = 10,
                 double elasticity = 1);
Tween ShakeScale(QQuickItem* item, double strength, double seconds, int vibrato = 10);
Tween ShakePosition(QQuickItem* item, double strength, double seconds, int vibrato = 10);

/// Kills every tween on `object`, or only those on one property or channel.
void Kill(QObject* object, const char* channel = nullptr);

/// `QEasingCurve::OutElastic` with another amplitude.
QEasingCurve OutElastic(double amplitude);

}  // namespace tween
}  // namespace quellmoor
