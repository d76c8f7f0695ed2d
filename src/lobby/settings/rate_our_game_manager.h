#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// Asks the player to rate the game in the store.
class RateOurGameManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnUIClick(const QString& action) override;
};

}  // namespace quellmoor
