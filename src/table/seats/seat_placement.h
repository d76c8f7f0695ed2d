#pragma once

#include <QtGlobal>

#include <array>

/// Places count clockwise from the dealer's left hand; the local player has the middle one.
namespace quellmoor {

inline constexpr int kSmallTableSeats = 5;
inline constexpr int kLargeTableSeats = 9;

/// The place on the screen of seat number `seat`. A `localSeat` that this table does not have, one
/// remembered from a larger table, counts as 0.
constexpr int PlaceOfSeat(int seat, int localSeat, int seatCount) {
  if (seatCount <= 0) return -1;
  const int places = seatCount == kSmallTableSeats ? kSmallTableSeats : kLargeTableSeats;
  if (localSeat < 0 || localSeat >= places) localSeat = 0;
  const qint64 turn = (places / 2 - localSeat + places) % places;
  return static_cast<int>((seat + turn) % seatCount);
}

/// Which of a seat's five spots takes the dealer button.
constexpr int DealerPos(int place, int seatCount) {
  constexpr std::array kAtLargeTable{0, 0, 1, 1, 2, 3, 3, 4, 4};
  if (seatCount == kSmallTableSeats) return place;
  return place >= 0 && place < kLargeTableSeats ? kAtLargeTable[place] : 2;
}

/// Which of a seat's four spots takes the bet marker.
constexpr int PotPos(int place, int seatCount, bool isLocalPlayer) {
  return (isLocalPlayer ? 0 : 2) + (place < seatCount / 2 ? 1 : 0);
}

}  // namespace quellmoor
