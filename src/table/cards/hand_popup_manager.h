#pragma once

#include "core/popups/popup_custom_manager.h"
#include "core/sound/sound_manager.h"

namespace quellmoor {

/// The popup around the hand-rankings chart.
class HandPopupManager : public PopupCustomManager {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnUIClick(const QString& action) override {
    Sounds().Play();
    PopupCustomManager::OnUIClick(action);
  }
};

}  // namespace quellmoor
