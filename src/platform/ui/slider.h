#pragma once

#include "platform/ui/control.h"

namespace quellmoor::ui {

/// A value within a range. It reports every change of the value, whoever made it.
class Slider : public Control {
  Q_OBJECT
  QML_NAMED_ELEMENT(SliderBase)
  Q_PROPERTY(double value READ value WRITE SetValue NOTIFY changed)
  Q_PROPERTY(double minValue READ minValue WRITE SetMinValue NOTIFY changed)
  Q_PROPERTY(double maxValue READ maxValue WRITE SetMaxValue NOTIFY changed)
  Q_PROPERTY(double fraction READ Fraction NOTIFY changed)

 public:
  SCENE_VALUE(bool, wholeNumbers)
  /// The minimum is at the bottom.
  OBSERVABLE(bool, vertical, SetVertical)
  /// How far inside each end the handle's centre stops.
  OBSERVABLE(double, inset, SetInset)
  /// A Q_INVOKABLE method to call, besides the report, when the player's finger changed the value.
  SCENE_VALUE(QString, callsOnDrag)

  double value() const { return value_; }
  double minValue() const { return min_; }
  double maxValue() const { return max_; }
  /// From 0 at the minimum to 1 at the maximum; 0 for an empty range.
  double Fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

  /// The value is held within the range; where the maximum is below it, the minimum wins.
  void SetValue(double value);
  void SetMinValue(double value) { SetRange(value, max_); }
  void SetMaxValue(double value) { SetRange(min_, value); }
  void SetRange(double min, double max);

  /// Where the handle's centre stands for `value`.
  QPointF PointOf(double value) const;

 Q_SIGNALS:
  void changed();

 private:
  void componentComplete() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent*) override { SetPressed(false); }

  double Travel() const;
  double Allowed(double value) const;

  double value_ = 0;
  double min_ = 0;
  double max_ = 1;
};

}  // namespace quellmoor::ui
