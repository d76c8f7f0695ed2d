/*
 * Paints a dim full circle with a bright arc over it, and asks for a repaint whenever the colour,
 * the degrees or the visibility changes.
 */
#include "table/seats/turn_ring.h"

#include <QPainter>
#include <QSGNode>

namespace quellmoor {

TurnRing::TurnRing() {
  setAntialiasing(true);
  connect(this, &TurnRing::colorChanged, this, [this] { update(); });
  connect(this, &TurnRing::usedDegreesChanged, this, [this] { update(); });
}

void TurnRing::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickPaintedItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) update();
}

QSGNode* TurnRing::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
  if (isVisible()) return QQuickPaintedItem::updatePaintNode(old, data);
  // The scene graph hands over the old node here, so it has to be deleted before null is returned,
  // or it would leak.
  delete old;
  return nullptr;
}

void TurnRing::paint(QPainter* painter) {
  constexpr int kArcUnitsPerDegree = 16;
  // Half the pen lies outside the path, so the circle shrinks by that half and one more unit: a
  // thickness of 14 gives an inset of 8.
  const double inset = thickness / 2 + 1;
  const QRectF circle = boundingRect().adjusted(inset, inset, -inset, -inset);

  painter->setPen(QPen(color().darker(400), thickness));
  painter->drawEllipse(circle);
  painter->setPen(QPen(color(), thickness, Qt::SolidLine, Qt::RoundCap));
  // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock, so 90
  // starts at the top. With 90 degrees used the span is 270 * 16 = 4320, which leaves the upper
  // right quarter dim; the gap grows clockwise.
  painter->drawArc(circle, 90 * kArcUnitsPerDegree, (360 - usedDegrees()) * kArcUnitsPerDegree);
}

}  // namespace quellmoor
