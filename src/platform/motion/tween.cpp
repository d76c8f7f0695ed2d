/*
 * Builds the tweens and sequences that move properties, colours and items. Each value tween gives
 * Animate an owner, a channel and a function that runs when the tween begins, reads the start
 * state and returns the writer for the eased progress. Play hands the timeline to the clock, which
 * steps it from then on. A Tween is a handle that shares its timeline, so a setter changes the
 * running tween and returns another handle to it.
 */
#include "platform/motion/tween.h"

#include <QLineF>
#include <QMatrix4x4>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/chance.h"
#include "platform/engine/objects.h"
#include "platform/motion/timeline.h"

namespace quellmoor {
namespace {

using Writer = ValueTimeline::Writer;

template <class T, class... Arguments>
std::shared_ptr<T> Play(QObject* owner, Arguments&&... arguments) {
  if (!owner) throw std::logic_error("a tween needs an object");
  auto timeline = std::make_shared<T>(owner, std::forward<Arguments>(arguments)...);
  Clock::instance().Add(timeline);
  return timeline;
}

Tween Animate(QObject* object, const char* channel, double seconds, std::function<Writer()> begin) {
  return Tween(Play<ValueTimeline>(object, channel, seconds, std::move(begin)));
}

QPointF Between(QPointF from, QPointF to, double progress) { return from + (to - from) * progress; }

/// Displaces and scales an item on top of whatever its anchors and its own scale say.
class Wobble : public QQuickTransform {
 public:
  // Reuses the transform the item already has, so that repeated shakes don't pile up transforms. A
  // new one becomes the item's child, which is how the next call finds it and how it gets freed.
  static Wobble& Of(QQuickItem& item) {
    for (QObject* child : item.children()) {
      // The class has no Q_OBJECT, which qobject_cast would need.
      if (auto* wobble = dynamic_cast<Wobble*>(child)) return *wobble;
    }
    return *new Wobble(item);
  }

  void Set(QPointF shift, double growth) {
    shift_ = shift;
    growth_ = growth;
    update();
  }

  void applyTo(QMatrix4x4* matrix) const override {
    // These steps act on a point in reverse order: the centre goes to the origin, the item is
    // scaled, and the centre returns with the shift added. An item 100 wide with growth 0.2 keeps
    // its centre at 50 while its left edge moves from 0 to -10.
    const QVector3D centre(item_.boundingRect().center());
    matrix->translate(centre + QVector3D(shift_));
    matrix->scale(static_cast<float>(1 + growth_), static_cast<float>(1 + growth_));
    matrix->translate(-centre);
  }

 private:
  explicit Wobble(QQuickItem& item) : QQuickTransform(&item), item_(item) { appendToItem(&item); }

  QQuickItem& item_;
  QPointF shift_;
  double growth_ = 0;
};

/// Swings `item` about its rest, each swing a random one if `random`, dying away. The swings back
/// past the rest are `elasticity` (0 to 1) of the swings out.
Tween Swing(QQuickItem* item, double shift, double growth, double seconds, int vibrato, bool random,
            double elasticity = 1) {
  // A swing is half a wave, and `vibrato` counts them per second: 10 over 0.5 seconds gives 5. The
  // minimum of 2 leaves room for one swing out and one back.
  const double swings = std::max(std::round(vibrato * seconds), 2.0);
  // The shared channel lets a new swing take over from an earlier one on the same item. The linear
  // ease keeps all swings equally long, where the default OutQuad would crowd them at the start.
  return Animate(item, "wobble", seconds,
                 [=]() -> Writer {
                   return [=, &wobble = Wobble::Of(*item), swing = -1.0,
                           direction = QPointF(1, 0)](double progress) mutable {
                     // The floor numbers the current swing, so a direction is drawn once per swing
                     // and not on each frame. Starting at -1 makes the first swing draw one too.
                     if (std::exchange(swing, std::floor(progress * swings)) != swing && random) {
                       const double angle = (RandomValue() - 0.5) * std::numbers::pi;
                       direction = {std::cos(angle), std::sin(angle)};
                     }
                     const double arc = std::sin(progress * swings * std::numbers::pi);
                     // Only swings back have a negative arc and are weakened by `elasticity`. Of 4
                     // swings, the second peaks at progress 0.375: arc -1, elasticity 0.5 and the
                     // remaining 0.625 give -0.3125. The last factor reaches 0 at progress 1, so
                     // the item ends at rest.
                     const double wave = (arc < 0 ? arc * elasticity : arc) * (1 - progress);
                     wobble.Set(direction * shift * wave, direction.x() * growth * wave);
                   };
                 })
      .SetEase(QEasingCurve::Linear);
}

}  // namespace

// An empty timeline that never joins the clock stands in for a null pointer, so the other methods
// need no check.
Tween::Tween() : timeline_(std::make_shared<SequenceTimeline>(nullptr)) {}

Tween Tween::SetEase(const QEasingCurve& ease) const {
  timeline_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(double seconds) const {
  timeline_->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  timeline_->loops = count;
  timeline_->loopType = type;
  return *this;
}

Tween Tween::OnStart(QObject* owner, std::function<void()> call) const {
  timeline_->onStart = {owner, std::move(call)};
  return *this;
}

Tween Tween::OnComplete(QObject* owner, std::function<void()> call) const {
  timeline_->onComplete = {owner, std::move(call)};
  return *this;
}

bool Tween::IsPlaying() const { return timeline_->IsPlaying(); }

void Tween::Kill() const { timeline_->Cancel(); }

void Tween::await_suspend(Routine::Handle routine) const {
  // The captured pointer keeps the timeline alive while the routine waits. A killed tween ends the
  // wait just as a completed one does.
  routine.promise().ResumeWhen([timeline = timeline_] { return !timeline->IsPlaying(); });
}

Sequence::Sequence(QObject* owner) : Tween(Play<SequenceTimeline>(owner)) {}

SequenceTimeline& Sequence::Parts() const { return static_cast<SequenceTimeline&>(*timeline_); }

// Moves lastAppended to the current end, so that a following Join starts together with this tween.
// After Append(a), Join(b) and Append(c), with a lasting 1 second and b 3, a and b start at 0 and
// c at 3.
Sequence& Sequence::Append(const Tween& tween) {
  Parts().lastAppended = Parts().End();
  return Join(tween);
}

Sequence& Sequence::AppendInterval(double seconds) {
  // A Join that follows starts with the interval, not after it.
  Parts().lastAppended = Parts().End();
  Parts().Extend(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
  // Leaves lastAppended alone, so a Join after the callback still starts with the last appended
  // tween or interval.
  return InsertCallback(Parts().End(), std::move(call));
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(Parts().lastAppended, tween); }

Sequence& Sequence::Insert(double time, const Tween& tween) {
  // The tween is already in the clock's list; this makes its own Step leave the timing to the
  // sequence.
  tween.timeline_->sequence = timeline_;
  // The tween's total length is read here, so its delay and loops must be set before it is added.
  Parts().Insert(time, tween.timeline_);
  return *this;
}

Sequence& Sequence::InsertCallback(double time, std::function<void()> call) {
  QObject* owner = timeline_->Owner();
  // The callback is the completion of an empty sequence: a timeline of length 0 completes as soon
  // as it is reached. Being an ordinary part, it is rewound and called again in each loop.
  return Insert(time, Sequence(owner).OnComplete(owner, std::move(call)));
}

namespace tween {

Tween Value(QObject* owner, double from, double to, double seconds,
            std::function<void(double)> apply, const char* channel) {
  return Animate(owner, channel, seconds, [=]() -> Writer {
    return [=](double progress) { apply(std::lerp(from, to, progress)); };
  });
}

Tween Number(QObject* object, const char* property, double to, double seconds) {
  // The inner capture reads the start value when the tween begins, after its delay, so a tween
  // appended to another starts where that one stopped. `property` is kept as a bare pointer, so
  // its text must outlive the tween, as a literal does.
  return Animate(object, property, seconds, [=]() -> Writer {
    return [=, from = object->property(property).toDouble()](double progress) {
      object->setProperty(property, std::lerp(from, to, progress));
    };
  });
}

Tween Colour(QObject* object, const char* property, const QColor& to, double seconds) {
  return Animate(object, property, seconds, [=]() -> Writer {
    return [=, from = object->property(property).value<QColor>()](double progress) {
      const auto mix = [progress](float a, float b) {
        // Curves such as OutElastic overshoot, which would push a colour component outside 0 to 1.
        return std::clamp(std::lerp(a, b, static_cast<float>(progress)), 0.0f, 1.0f);
      };
      object->setProperty(
          property,
          QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                           mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF())));
    };
  });
}

Tween Scale(QQuickItem* item, double to, double seconds) {
  return Number(item, "scale", to, seconds);
}

Tween Fade(QQuickItem* item, double opacity, double seconds) {
  return Number(item, "opacity", opacity, seconds);
}

Tween Rotate(QQuickItem* item, double degrees, double seconds) {
  return Number(item, "rotation", degrees, seconds);
}

Tween Move(QQuickItem* item, QPointF position, double seconds) {
  // Move, MoveLocal and Path share the channel "position", so whichever begins last on an item
  // takes over.
  return Animate(item, "position", seconds, [=]() -> Writer {
    return [=, from = WorldPosition(item)](double progress) {
      SetWorldPosition(item, Between(from, position, progress));
    };
  });
}

Tween MoveLocal(QQuickItem* item, QPointF position, double seconds) {
  return Animate(item, "position", seconds, [=]() -> Writer {
    return [=, from = LocalPosition(item)](double progress) {
      SetLocalPosition(item, Between(from, position, progress));
    };
  });
}

Tween Path(QQuickItem* item, const QList<QPointF>& points, double seconds) {
  return Animate(item, "position", seconds, [=]() -> Writer {
    QList<QLineF> legs;
    double total = 0;
    for (const QPointF point : points) {
      // The first leg starts from where the item is when the tween begins, so `points` need not
      // include that place.
      legs.append({legs.isEmpty() ? WorldPosition(item) : legs.last().p2(), point});
      total += legs.last().length();
    }
    return [=](double progress) {
      double distance = progress * total;
      for (const QLineF& leg : legs) {
        // With legs of 30 and 10, progress 0.8 makes distance 32: the first leg uses up 30, and
        // the remaining 2 lie at 0.2 of the second. The length test prevents a division by zero on
        // an empty leg when an ease gives negative progress.
        if (distance < leg.length() && leg.length() > 0) {
          return SetWorldPosition(item, leg.pointAt(distance / leg.length()));
        }
        distance -= leg.length();
      }
      // Progress of 1 or more passes all legs and rests on the last point; a path without points
      // moves nothing.
      if (!legs.isEmpty()) SetWorldPosition(item, legs.last().p2());
    };
  });
}

Tween PunchScale(QQuickItem* item, double strength, double seconds, int vibrato,
                 double elasticity) {
  return Swing(item, 0, strength, seconds, vibrato, false, std::clamp(elasticity, 0.0, 1.0));
}

Tween ShakeScale(QQuickItem* item, double strength, double seconds, int vibrato) {
  // The horizontal part of each random direction scales the growth, so the swings differ in size.
  return Swing(item, 0, strength, seconds, vibrato, true);
}

Tween ShakePosition(QQuickItem* item, double strength, double seconds, int vibrato) {
  return Swing(item, strength, 0, seconds, vibrato, true);
}

void Kill(QObject* object, const char* channel) {
  for (const auto& job : Clock::instance().Jobs()) {
    auto* timeline = job->Owner() == object ? dynamic_cast<ValueTimeline*>(job.get()) : nullptr;
    // A null channel matches every value tween of the object. Sequences are not value tweens and
    // run on, without the parts cancelled here.
    if (timeline && (!channel || timeline->Channel() == channel)) timeline->Cancel();
  }
}

QEasingCurve OutElastic(double amplitude) {
  QEasingCurve curve(QEasingCurve::OutElastic);
  curve.setAmplitude(amplitude);
  return curve;
}

}  // namespace tween
}  // namespace quellmoor
