/*
 * Scales the canvas so that it covers its parent, and refits it whenever the parent's size or the
 * match setting changes.
 */
#include "platform/ui/effects/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace quellmoor::ui {
namespace {

constexpr QSizeF kReferenceSize(1920, 1080);

}  // namespace

void CanvasScaler::componentComplete() {
  QQuickItem::componentComplete();
  setTransformOrigin(TopLeft);
  connect(parentItem(), &QQuickItem::widthChanged, this, &CanvasScaler::Fit);
  connect(parentItem(), &QQuickItem::heightChanged, this, &CanvasScaler::Fit);
  connect(this, &CanvasScaler::matchWidthOrHeightChanged, this, &CanvasScaler::Fit);
  Fit();
}

void CanvasScaler::Fit() {
  // An empty parent would give a scale of 0, by which the size below is divided.
  const QSizeF screen = parentItem()->size().isEmpty() ? kReferenceSize : parentItem()->size();
  const double matched = std::lerp(screen.width() / kReferenceSize.width(),
                                   screen.height() / kReferenceSize.height(), matchWidthOrHeight());
  const QSizeF smallest = smallestSize.expandedTo({1, 1});
  // The smaller scale wins, since it leaves more units. On a 2400 x 1080 screen, matching height
  // gives 1; a smallest width of 3000 lowers that to 0.8, and the canvas becomes 3000 x 1350.
  setScale(
      std::min({matched, screen.width() / smallest.width(), screen.height() / smallest.height()}));
  setSize(screen / scale());
}

}  // namespace quellmoor::ui
