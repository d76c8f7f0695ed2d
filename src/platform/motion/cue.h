#pragma once

#include <QtQml/qqml.h>

#include "platform/engine/invoke.h"
#include "platform/engine/scene_fields.h"

namespace quellmoor {

/// A call into game code that a template schedules, in an animation clip or a tutorial stage:
/// `Cue { time: 1.5; calls: "UpdateText"; args: ["welcome"] }`.
class Cue : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Seconds after the start of the clip or stage.
  SCENE_VALUE(double, time)
  /// A Q_INVOKABLE method of `target`, or else of the nearest component around the cue.
  SCENE_VALUE(QString, calls)
  SCENE_VALUE(QVariantList, args)
  OPTIONAL_SCENE_FIELD(QObject, target)

  void Fire() { InvokeUpward(target ? target.get() : this, calls, args); }
};

}  // namespace quellmoor
