#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"

namespace quellmoor::ui {

/// A scrolling list of equally high rows, of which only those in view exist: a row that scrolls
/// out is filled anew for one that scrolls in.
class ScrollList : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScrollListBase)

 public:
  SCENE_FIELD(QQuickItem, flickable)
  SCENE_FIELD(QQmlComponent, rowTemplate)
  SCENE_VALUE(double, rowHeight, 120)
  SCENE_VALUE(double, spacing, 12)
  OBSERVABLE(int, count, SetCount)

  /// Shows `count` rows. `fill` must set everything that differs between rows; it is kept, so it
  /// may refer only to what lives as long as the list.
  template <class Row>
  void SetRows(int count, std::function<void(Row&, int index)> fill) {
    Reset(count, [fill](QQuickItem& row, int index) { fill(dynamic_cast<Row&>(row), index); });
  }

  /// Brings that row to the top, or as near to it as the list allows.
  void ScrollTo(int index);

  /// For the kit's template.
  Q_INVOKABLE void arrangeRows();

 private:
  struct Slot {
    Ref<QQuickItem> row;
    int index = -1;
  };

  void Reset(int count, std::function<void(QQuickItem&, int)> fill);
  double Pitch() const { return std::max(rowHeight + spacing, 1.0); }

  std::function<void(QQuickItem&, int)> fill_;
  std::vector<Slot> slots_;
};

}  // namespace quellmoor::ui
