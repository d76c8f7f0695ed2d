#pragma once

#include "platform/ui/button.h"

namespace quellmoor::ui {

/// A button that is on or off. It reports the player's taps only, after the change.
class Toggle : public Button {
  Q_OBJECT
  QML_NAMED_ELEMENT(ToggleBase)

 public:
  OBSERVABLE(bool, isOn, SetOn)
  /// Toggles that name the same item here, one around them all, are on one at a time.
  OPTIONAL_SCENE_FIELD(QQuickItem, group)
  /// False makes a tab or a radio button: a tap only ever switches it on.
  SCENE_VALUE(bool, allowSwitchOff, true)

  Toggle();

 private:
  void Click() override;
  void SwitchOffOthers(const QQuickItem& within);
};

}  // namespace quellmoor::ui
