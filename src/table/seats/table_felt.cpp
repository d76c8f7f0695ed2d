/*
 * Creates seats and chips on the shared table scene and moves them to its anchors. A seat starts
 * at the anchor of its own number, and Place later moves it to where the local player should see
 * it. Chips start at an exact point and are flown to scattered ones.
 */
#include "table/seats/table_felt.h"

#include "platform/engine/chance.h"
#include "platform/motion/tween.h"
#include "table/seats/player_controller.h"
#include "table/seats/seat_placement.h"

namespace quellmoor {
namespace {

// Spreads chips around a spot. With a furthestLeft of 100 the horizontal offset runs from -100 to
// 70, and the vertical one from -10 to 30, so a pile is wider than it is high.
QPointF Scatter(QPointF spot, int furthestLeft) {
  const int right = RandomRange(-furthestLeft, 70);
  return spot + Offset(right, RandomRange(-10, 30));
}

}  // namespace

QQuickItem* TableFelt::Anchor(int place, int seatCount) const {
  return (seatCount == kSmallTableSeats ? seatPositions_5 : seatPositions_9)[place];
}

PlayerController* TableFelt::CreateSeat(int seatNumber, int seatCount) const {
  auto* seat = Instantiate<PlayerController>(seatTemplate.get(), Anchor(seatNumber, seatCount));
  seat->player->seatPositionIndex = seatNumber;
  return seat;
}

void TableFelt::Place(PlayerController& seat, int seatCount) const {
  seat.MoveTo(Anchor(seat.GetAndUpdateLocalPosition(seatCount), seatCount));
}

QQuickItem* TableFelt::CreateChip(QPointF position) const {
  QQuickItem* chip = Instantiate(RandomElement(potChipsGO), chipParent);
  SetWorldPosition(chip, position);
  return chip;
}

void TableFelt::GatherInPot(const std::vector<Ref<QQuickItem>>& chips) const {
  const QPointF pot = WorldPosition(potChipsTransform);
  for (QQuickItem* chip : chips) tween::Move(chip, Scatter(pot, 100), 0.5);
}

QPointF LandingPoint(QPointF spot) { return Scatter(spot, 70); }

}  // namespace quellmoor
