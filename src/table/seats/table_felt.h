#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

class PlayerController;

/// The furniture that every table scene shares: the seats' anchors, the board, the dealer and the
/// layer on which chips lie.
class TableFelt : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQmlComponent, seatTemplate)
  SCENE_FIELD(QQmlComponent, cardTemplate)
  SCENE_LIST(QQuickItem, seatPositions_5)
  SCENE_LIST(QQuickItem, seatPositions_9)
  /// Below the cards and the seats, so that no chip can hide what a player has to read.
  SCENE_FIELD(QQuickItem, chipParent)
  SCENE_LIST(QQmlComponent, potChipsGO)
  SCENE_FIELD(QQuickItem, sharedCardParent)
  /// The dealer button.
  SCENE_FIELD(QQuickItem, dealerGO)
  /// Where the dealer stands.
  SCENE_FIELD(QQuickItem, dealerTipTransform)
  SCENE_FIELD(QQuickItem, tableBlackBG)
  /// Where the pot's chips gather.
  SCENE_FIELD(QQuickItem, potChipsTransform)
  OBSERVABLE(bool, isDiceTable, SetDiceTable)

  /// Throws when a table of `seatCount` has no such place.
  QQuickItem* Anchor(int place, int seatCount) const;
  /// A free seat with that number, at the place of the same number.
  PlayerController* CreateSeat(int seatNumber, int seatCount) const;
  /// Turns the seat to its place as the local player sees it.
  void Place(PlayerController& seat, int seatCount) const;

  /// A chip of a random colour.
  QQuickItem* CreateChip(QPointF position) const;
  /// Flies each chip to a new spot of the pot.
  void GatherInPot(const std::vector<Ref<QQuickItem>>& chips) const;
};

/// A random point at which a chip thrown to `spot` lands.
QPointF LandingPoint(QPointF spot);

/// Destroys the objects and empties the list.
template <class T>
void DestroyAll(std::vector<Ref<T>>& objects) {
  for (T* object : std::exchange(objects, {})) Destroy(object);
}

}  // namespace quellmoor
