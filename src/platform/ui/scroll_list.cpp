/*
 * Shows a long list through a few reused row items. Reset stores the fill function and sizes the
 * content; arrangeRows then places the slots around the scroll position and fills those whose row
 * has changed.
 */
#include "platform/ui/scroll_list.h"

#include <algorithm>
#include <utility>

#include "platform/engine/guard.h"

namespace quellmoor::ui {

void ScrollList::Reset(int count, std::function<void(QQuickItem&, int)> fill) {
  fill_ = std::move(fill);
  SetCount(count);
  // Forgets what the slots show, so that each visible row is filled again even where its index is
  // unchanged.
  for (Slot& slot : slots_) slot.index = -1;
  // No spacing follows the last row: ten rows of 120 with 12 between take 1308. An empty list
  // would come to -12, hence the floor.
  flickable->setProperty("contentHeight", std::max(count * Pitch() - spacing, 0.0));
  QMetaObject::invokeMethod(flickable, "returnToBounds");
  arrangeRows();
}

void ScrollList::ScrollTo(int index) {
  const double end = flickable->property("contentHeight").toDouble() - flickable->height();
  // Content shorter than the view makes `end` negative, and the list then stays at 0.
  flickable->setProperty("contentY", std::max(std::min(index * Pitch(), end), 0.0));
}

void ScrollList::arrangeRows() {
  if (!fill_ || !IsAlive(this)) return;
  Guarded("a list's rows", [this] {
    const int first =
        std::max(WholePart<int>(flickable->property("contentY").toDouble() / Pitch()), 0);
    // Two extra, as a row may be cut off at either edge: a height of 500 at a pitch of 132 gives 3
    // + 2.
    const int inView = std::clamp(WholePart<int>(height() / Pitch()) + 2, 0, count());
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    while (std::ssize(slots_) < inView) slots_.push_back({Instantiate(rowTemplate.get(), content)});

    // Row n always lands in the same slot, so scrolling by one row fills one row.
    for (int index = first; index < first + std::ssize(slots_); ++index) {
      // With five slots, moving from rows 2-6 to 3-7 puts row 7 into slot 2, which row 2 has left.
      Slot& slot = slots_[index % slots_.size()];
      slot.row->setVisible(index < count());
      slot.row->setSize({width(), rowHeight});
      slot.row->setY(index * Pitch());
      if (index < count() && std::exchange(slot.index, index) != index) fill_(*slot.row, index);
    }
  });
}

}  // namespace quellmoor::ui
