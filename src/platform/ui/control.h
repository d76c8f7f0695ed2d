#pragma once

#include <QQuickItem>

#include "platform/engine/scene_fields.h"

namespace quellmoor::ui {

/// What every widget that takes input shares: how it reports to a component, and its touch area.
class Control : public QQuickItem {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  /// Reported to `OnUIClick` of the nearest component around the control...
  SCENE_VALUE(QString, action)
  /// ...or this Q_INVOKABLE method is called with `args`, on the nearest component that has it.
  SCENE_VALUE(QString, calls)
  SCENE_VALUE(QVariantList, args)
  /// Reports to this component instead of the nearest one.
  OPTIONAL_SCENE_FIELD(QQuickItem, target)
  /// A control that is not interactable looks disabled and swallows its taps.
  OBSERVABLE(bool, interactable, SetInteractable, true)
  OBSERVABLE(bool, pressed, SetPressed)

  /// However small the picture, a finger gets this many units each way.
  static constexpr double kSmallestTouchArea = 120;

  Control();

  bool contains(const QPointF& point) const override;

 protected:
  void Report();

  void mousePressEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override { SetPressed(false); }
};

}  // namespace quellmoor::ui
