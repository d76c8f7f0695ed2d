#pragma once

#include "platform/engine/component.h"
#include "platform/ui/picture.h"

namespace quellmoor {

/// Tumbles one die: while it rolls its picture runs through the rolling faces, one every
/// `changeRate` seconds, until it is stopped and shown a face.
class AnimateDice : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Picture, diceImg)
  /// The faces of a die in motion.
  SCENE_VALUE(QStringList, diceSprites)
  /// Seconds per rolling face.
  SCENE_VALUE(double, changeRate, 0.08)

  /// Which rolling face shows; -1 before the first.
  int steps = -1;
  bool breakRotate = true;

  void StartAnimatingDice();
  void StopAnimatingDice() { breakRotate = true; }

 private:
  void Update() override;

  double gathered_ = 0;
};

}  // namespace quellmoor
