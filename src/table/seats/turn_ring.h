#pragma once

#include <QQuickPaintedItem>

#include "platform/engine/scene_fields.h"

namespace quellmoor {

/// The arc around an avatar that shows what is left of a turn.
class TurnRing : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_VALUE(double, thickness, 14)
  OBSERVABLE(QColor, color, SetColor)
  /// Whole degrees, so that most frames of a turn leave nothing to draw.
  OBSERVABLE(int, usedDegrees, SetUsedDegrees)

  TurnRing();

  void paint(QPainter* painter) override;

 private:
  /// A hidden ring lets go of its pixels: each seat has one, and one at a time is shown.
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
};

}  // namespace quellmoor
