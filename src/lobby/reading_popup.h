#pragma once

#include "core/sound/sound_manager.h"

namespace quellmoor {

/// A popup that is only read and closed: the inbox, and the rules of each game.
class ReadingPopup : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void OnUIClick(const QString& action) override {
    Sounds().Play();
    if (action == "close") Destroy(this);
  }
};

}  // namespace quellmoor
