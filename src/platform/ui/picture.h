#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

#include "platform/engine/scene_fields.h"

namespace quellmoor::ui {

/// Shows a sprite, drawn at the size it has on the screen. Give it a width and a height, and
/// animate its `scale` rather than those: each new size is drawn anew.
class Picture : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// A name that `Sprites` knows; empty shows nothing.
  OBSERVABLE(QString, sprite, SetSprite)
  /// Multiplies the picture: grey darkens it, and any colour paints a white one.
  OBSERVABLE(QColor, color, SetColor, Qt::white)
  /// Fills the item instead of keeping the picture's proportions.
  SCENE_VALUE(bool, stretch)
  /// The largest scale at which it has to stay sharp.
  SCENE_VALUE(double, sharpUpTo, 1)

  Picture();

 private:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  QImage image_;
  bool imageIsNew_ = false;
};

}  // namespace quellmoor::ui
