#pragma once

#include <QPointF>
#include <QString>

class QQuickItem;

namespace quellmoor {

class PlayerController;

/// What a seat needs of the scene around its `TableFelt`: the live table, the replay or the
/// tutorial. The scene's component derives from it and overrides what it has.
class SeatHost {
 public:
  virtual int SeatCount() const = 0;
  /// Seconds.
  virtual double TurnLength() const { return 0; }

  virtual void CalculatePlayerLocalPosition() {}
  /// The local player's seat has read a profile.
  virtual void OnLocalSeatUpdated(PlayerController& /*seat*/, bool /*isRelogin*/) {}
  virtual void OnLocalSeatReset() {}
  /// A bet has put this chip on the table.
  virtual void OnChipCreated(QQuickItem* /*chip*/) {}

  virtual void OpenGiftPanel() {}
  virtual void OpenFriendsListingForInvite() {}
  virtual QPointF GetLucky7BetPosition(const QString& /*bet*/) const { return {}; }

 protected:
  ~SeatHost() = default;
};

}  // namespace quellmoor
