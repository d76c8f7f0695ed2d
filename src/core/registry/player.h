#pragma once

#include <QString>

#include "platform/net/json_value.h"

namespace quellmoor {

enum class LoginType { guest, facebook, apple };
enum class VipType { nonvip = -1, bronze, silver, gold };

/// "guest", "facebook" or "apple".
QString NameOf(LoginType type);
/// "nonvip", "bronze", "silver" or "gold".
QString NameOf(VipType type);

/// By name in any letter case, or by number; anything else is a guest.
LoginType GetLoginType(const QString& loginType);
/// By exact name; anything else is no VIP.
VipType GetVIPType(const QString& type);

/// One player: the local one in the registry, or a seat's, a profile's or a list row's. Amounts
/// hold the server's decimal text (see `ParseLong`), and a JSON null reads as "null".
struct Player {
  /// Reads a profile object. A field whose key is absent keeps its value, except `loginType` and
  /// the local player's `totalGamesPlayed`. `newUser` is left alone: only the sign-in tells it.
  void Update(const JsonValue& profile);
  /// Copies "mainchips" and "gems", each only when it is there.
  void CopyBalances(const JsonValue& response);
  /// Adds to `mainchips`; throws when that is no number.
  void AddChips(qint64 chips);
  void ClearData();

  /// The name to show, which is also stored in `name`.
  QString GetName();
  bool HasUsername() const { return !username.isEmpty() && username != "null"; }

  LoginType loginType = LoginType::guest;
  QString id;
  QString uid;
  QString name;
  QString username;
  /// "1", "2", ... a chosen avatar; "-2" a generated opponent; "-1", "0", "null" or empty none.
  QString avatar;
  /// The sprite that `avatar` has been resolved to, if any.
  QString profileSprite;
  bool isLocalPlayer = false;
  bool newUser = false;

  QString mainchips;
  QString gems;
  QString exp;
  QString level;
  QString vip_type;
  QString vip_expiry_date;
  QString vip_purchase_points;
  qint64 totalGamesPlayed = 0;
  int dailyVideoRemaining = 0;
  int videosSeen = 0;
  int referralCount = 0;
  QString myCode;
  /// The code that the player has redeemed.
  QString referralCode;

  // At a table.
  /// Above 0 while the player is seated.
  int room = 0;
  /// The seat's stack.
  QString coins;
  /// The bet of the current street.
  qint64 potChips = 0;
  int seatPositionIndex = 0;
  /// The seat's place on the screen.
  int localPosition = 0;
  bool isDealer = false;
  bool isInGame = false;
  float turn_timer = 0;
  int cardStrengthIndex = 0;
};

}  // namespace quellmoor
