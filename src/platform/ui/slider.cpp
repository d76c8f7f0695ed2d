/*
 * Keeps a number within a range and converts between it and a place along the track. Touches and
 * callers both go through SetValue, which limits the value, then signals and reports it if it
 * changed.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/invoke.h"

namespace quellmoor::ui {

void Slider::SetValue(double value) {
  // A template may set the value before the range.
  if (!isComponentComplete()) {
    value_ = value;
    return;
  }
  value = Allowed(value);
  if (std::exchange(value_, value) == value) return;
  Q_EMIT changed();
  Report();
}

void Slider::SetRange(double min, double max) {
  if (!std::isfinite(min) || !std::isfinite(max)) return;
  min_ = min;
  max_ = max;
  // Applies the new limits to the old value, which reports if that moves it. The signal below is
  // sent regardless, because the range itself has changed.
  SetValue(value_);
  Q_EMIT changed();
}

QPointF Slider::PointOf(double value) const {
  // With a width of 220, an inset of 10 and a range of 0 to 10, the value 5 stands at 10 + 0.5 *
  // 200 = 110.
  const double along = inset() + (max_ > min_ ? (value - min_) / (max_ - min_) : 0) * Travel();
  return vertical() ? QPointF(width() / 2, height() - along) : QPointF(along, height() / 2);
}

void Slider::componentComplete() {
  Control::componentComplete();
  // Limits what the template set, without reporting it.
  value_ = Allowed(value_);
  Q_EMIT changed();
}

void Slider::mousePressEvent(QMouseEvent* event) {
  Control::mousePressEvent(event);
  setKeepMouseGrab(true);  // or a scroll view around it would take the drag
  // The press itself already moves the value to the finger.
  mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed() || !interactable()) return;
  const double along = vertical() ? height() - event->position().y() : event->position().x();
  const double before = value_;
  // The inverse of PointOf; a finger beyond an end gives a value outside the range, which SetValue
  // limits.
  SetValue(std::lerp(min_, max_, (along - inset()) / Travel()));
  if (value_ != before && !callsOnDrag.isEmpty()) {
    InvokeUpward(target ? target.get() : this, callsOnDrag);
  }
}

double Slider::Travel() const {
  // At least 1, because mouseMoveEvent divides by it.
  return std::max((vertical() ? height() : width()) - 2 * inset(), 1.0);
}

double Slider::Allowed(double value) const {
  // NaN would slip through the comparisons below unpredictably.
  if (std::isnan(value)) return min_;
  return std::max(min_, std::min(wholeNumbers ? std::round(value) : value, max_));
}

}  // namespace quellmoor::ui
