#pragma once

#include "core/popups/popup_custom_manager.h"

namespace quellmoor {

/// The popup around the hand-rankings chart.
class HandPopupManager : public PopupCustomManager {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace quellmoor
