#pragma once

#include "platform/ui/label.h"

namespace quellmoor {

/// The texts of one tier's column in the VIP centre.
class VIPDetails : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, gemsbonusText)
  SCENE_FIELD(quellmoor::ui::Label, dailybonusText)
  SCENE_FIELD(quellmoor::ui::Label, luckySpinText)
  SCENE_FIELD(quellmoor::ui::Label, cardStrengthText)
  SCENE_FIELD(quellmoor::ui::Label, tournamententryText)
  SCENE_FIELD(quellmoor::ui::Label, expiryDateText)
};

}  // namespace quellmoor
