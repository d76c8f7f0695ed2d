#pragma once

#include "platform/ui/control.h"
#include "platform/ui/label.h"

namespace quellmoor::ui {

/// Reports a press that is released on it. It has no look of its own; the kit gives it several.
class Button : public Control {
  Q_OBJECT
  QML_NAMED_ELEMENT(ButtonBase)

 public:
  OPTIONAL_SCENE_FIELD(quellmoor::ui::Label, label)

 protected:
  virtual void Click() { Report(); }

 private:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace quellmoor::ui
