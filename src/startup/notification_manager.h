#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// Starts the push service. What arrives through it is only logged.
class NotificationManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 private:
  void Start() override;
};

}  // namespace quellmoor
