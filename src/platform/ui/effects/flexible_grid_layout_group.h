#pragma once

#include <QQuickItem>

namespace quellmoor::ui {

/// Divides itself into the smallest square grid that holds its children, row by row, without gaps.
class FlexibleGridLayoutGroup : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  int rows = 0;
  int columns = 0;
  QSizeF cellSize;

 private:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void updatePolish() override;
};

}  // namespace quellmoor::ui
