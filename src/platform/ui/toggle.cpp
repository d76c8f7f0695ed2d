/*
 * Flips a button's state on a tap and keeps at most one toggle of a group on.
 */
#include "platform/ui/toggle.h"

namespace quellmoor::ui {

Toggle::Toggle() {
  // Tied to the change, not the tap, so switching on from code clears the group too.
  connect(this, &Toggle::isOnChanged, this, [this] {
    if (isOn() && group) SwitchOffOthers(*group);
  });
}

void Toggle::Click() {
  if (isOn() && !allowSwitchOff) return;
  SetOn(!isOn());
  Report();
}

void Toggle::SwitchOffOthers(const QQuickItem& within) {
  for (QQuickItem* child : within.childItems()) {
    auto* other = qobject_cast<Toggle*>(child);
    if (!other) {
      // Toggles may sit at any depth inside other items.
      SwitchOffOthers(*child);
    } else if (other != this && other->group.get() == group.get()) {
      other->SetOn(false);
    }
  }
}

}  // namespace quellmoor::ui
