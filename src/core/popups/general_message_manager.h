#pragma once

#include "platform/engine/component.h"
#include "platform/ui/label.h"

namespace quellmoor {

/// A short message that rises and vanishes.
class GeneralMessageManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, messageText)

  Routine Init(QString message, double duration);
};

}  // namespace quellmoor
