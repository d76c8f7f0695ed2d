/*
 * Wraps a Qt text input, passing text and focus to it and reporting the Enter key the way Control
 * reports an action.
 */
#include "platform/ui/input_field.h"

#include "platform/engine/invoke.h"

namespace quellmoor::ui {

void InputField::SetText(const QString& text) {
  if (text != Text()) editor->setProperty("text", text);
}

void InputField::noteEnter() {
  if (submitAction.isEmpty()) return;
  InvokeUpward(target ? target.get() : this, "OnUIClick", {submitAction});
}

// Replaces Control's press handling: the editor takes the focus instead of this item, and
// `pressed` stays unset.
void InputField::mousePressEvent(QMouseEvent*) {
  if (interactable() && editor) editor->forceActiveFocus();
}

void InputField::itemChange(ItemChange change, const ItemChangeData& data) {
  Control::itemChange(change, data);
  // Qt would let a hidden field keep the keyboard.
  if (change == ItemVisibleHasChanged && !data.boolValue && editor) editor->setFocus(false);
}

}  // namespace quellmoor::ui
