#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// What the dice animation calls at its keyed moments. The table listens for the landing.
class AnimationEvents : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Raised when the dice have come to rest, once per throw.
  Notification<> assignDiceImageAction;

  Q_INVOKABLE void Assign_Dice() { assignDiceImageAction(); }
  Q_INVOKABLE void Play_Dice_Roll();
};

}  // namespace quellmoor
