/*
 * Lays children out in a square grid during polish, so that several changes before a frame cost
 * one layout.
 */
#include "platform/ui/effects/flexible_grid_layout_group.h"

#include <cmath>

namespace quellmoor::ui {

void FlexibleGridLayoutGroup::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  polish();
}

void FlexibleGridLayoutGroup::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemChildAddedChange || change == ItemChildRemovedChange) polish();
}

void FlexibleGridLayoutGroup::updatePolish() {
  QList<QQuickItem*> cells = childItems();
  // A Repeater is itself a child item and would otherwise take up a cell.
  cells.removeIf([](const QQuickItem* child) { return child->inherits("QQuickRepeater"); });
  // Rounding up makes room for all: five cells give 3 x 3, and in a 300 x 300 item the fifth
  // stands at (100, 100).
  rows = columns = static_cast<int>(std::ceil(std::sqrt(cells.size())));
  // With no cells, the divisions below would be by zero.
  if (cells.isEmpty()) return;

  cellSize = {width() / columns, height() / rows};
  for (int i = 0; i < cells.size(); ++i) {
    cells[i]->setPosition({cellSize.width() * (i % columns), cellSize.height() * (i / columns)});
    cells[i]->setSize(cellSize);
  }
}

}  // namespace quellmoor::ui
