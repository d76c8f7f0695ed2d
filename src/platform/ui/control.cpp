/*
 * Gives widgets a shared press state, a minimum touch area and one way to report to a component.
 */
#include "platform/ui/control.h"

#include "platform/engine/invoke.h"

namespace quellmoor::ui {

Control::Control() { setAcceptedMouseButtons(Qt::LeftButton); }

bool Control::contains(const QPointF& point) const {
  // Each dimension grows separately: a 40 x 200 item takes touches in 120 x 200 units about its
  // centre.
  QRectF area({}, size().expandedTo({kSmallestTouchArea, kSmallestTouchArea}));
  area.moveCenter(boundingRect().center());
  return area.contains(point);
}

void Control::Report() {
  QQuickItem* receiver = target ? target.get() : this;
  // A method named in `calls` takes precedence, so `action` is then not reported.
  if (!calls.isEmpty()) {
    InvokeUpward(receiver, calls, args);
  } else if (!action.isEmpty()) {
    InvokeUpward(receiver, "OnUIClick", {action});
  }
}

void Control::mousePressEvent(QMouseEvent*) {
  // Returning without ignoring the event keeps it accepted, so the tap does not reach items
  // beneath.
  if (!interactable()) return;
  forceActiveFocus();  // which also takes the keyboard from a text field
  SetPressed(true);
}

}  // namespace quellmoor::ui
