/*
 * Completes the press that Control begins: leaving the touch area cancels it, and a release while
 * still pressed clicks.
 */
#include "platform/ui/button.h"

namespace quellmoor::ui {

void Button::mouseMoveEvent(QMouseEvent* event) {
  if (!contains(event->position())) SetPressed(false);
}

void Button::mouseReleaseEvent(QMouseEvent*) {
  // Read before SetPressed(false), which would otherwise make every release look cancelled.
  const bool clicked = pressed() && interactable() && isVisible();
  SetPressed(false);
  if (clicked) Click();
}

}  // namespace quellmoor::ui
