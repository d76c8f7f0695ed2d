#pragma once

#include "lobby/reading_popup.h"

namespace quellmoor {

/// The rules of a game, Hold'em or any other; each has a template of its own.
class HoldemInfoPopup : public ReadingPopup {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace quellmoor
