#pragma once

#include <QEasingCurve>

#include "platform/engine/component.h"
#include "platform/motion/cue.h"

namespace quellmoor {

/// Key frames for one numeric property: `keys: [[0, 1], [0.4, 1.2]]` pairs seconds with values.
class Track : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QObject, target)
  SCENE_VALUE(QString, property)
  SCENE_VALUE(QVariantList, keys)
  /// One of QML's `Easing` types, applied between each two keys.
  SCENE_VALUE(int, ease, QEasingCurve::InOutQuad)

  void Show(double time);
};

/// One state of an `Animator`. Its children are its tracks and cues.
class Clip : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_CLASSINFO("DefaultProperty", "parts")

 public:
  SCENE_VALUE(QString, name)
  SCENE_VALUE(double, length)
  SCENE_VALUE(bool, loop)
  /// The name under which `Animator::SetTrigger` enters this state.
  SCENE_VALUE(QString, trigger)
  /// The state that follows when this one ends.
  SCENE_VALUE(QString, next)
  SCENE_LIST(QObject, parts)
};

/// Plays the clips that a template declares, one at a time, in scaled time and only while visible.
class Animator : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(AnimationPlayer)  // Qt Quick has an Animator of its own
  Q_CLASSINFO("DefaultProperty", "clips")

 public:
  SCENE_LIST(quellmoor::Clip, clips)
  /// The state to play from the start, if any.
  SCENE_VALUE(QString, initial)

  /// Plays a state from its beginning. Both throw when no clip answers to the name.
  void Play(const QString& state);
  void SetTrigger(const QString& trigger);

  /// The length of the current clip; 0 before any has played.
  double CurrentLength() const { return clip_ ? clip_->length : 0; }

 private:
  void Awake() override;
  void Update() override;

  void Enter(QString Clip::*field, const QString& value);
  void ShowTracks();

  Clip* clip_ = nullptr;
  double time_ = 0;
  double cuesFiredUpTo_ = -1;
  bool playing_ = false;
  /// Counts the plays, so that a cue which starts another one is noticed.
  int play_ = 0;
};

}  // namespace quellmoor
