#pragma once

#include <QString>

#include <optional>

#include "platform/net/json_value.h"

namespace quellmoor {

/// One VIP tier's terms, as the server's decimal texts.
struct VipTierConfig {
  QString gems;
  /// Days.
  QString Expiry;
  // Per cent.
  QString OnPurchase;
  QString onDailyBonus;
  QString onLuckySpin;
};

/// The server's configuration and table listings, kept for the run. Amounts that are texts stay as
/// the server wrote them and are parsed where they are used.
struct Config {
  /// Fills what the "/version" reply carries.
  void ReadVersionReply(const JsonValue& reply);

  /// The configuration server, the game server's listings, and its socket as "host:port".
  QString CONNECT_URL;
  QString SOCKET_URL;
  QString SOCKET_URL_SOCKET;

  QString version;
  bool isMaintenance = false;
  int gdprVersionNumber = 0;

  QString fbRegistrationChips;
  QString dailyBonusChips;
  QString videoSeenReward;
  int videoSeenLimit = 0;
  int special_gift_gem_required = 0;
  int levelReqForSitngo = 0;
  qint64 amount_to_change_username = 0;
  QString needGemsForPrivateTable;
  QString requiredSpinNRollGems;
  // Seconds.
  float spinNRollTime = 0;
  float spinNRollTime_VideoSeen = 0;
  float leaderboardResetTime = 0;

  VipTierConfig vip_Bronze;
  VipTierConfig vip_Silver;
  VipTierConfig vip_Gold;

  int lucky7_above_multiplier = 0;
  int lucky7_below_multiplier = 0;
  int lucky7_seven_multiplier = 0;

  QString userReferChips;
  QString userReferralChips;
  QString userReferralCodeMinimumGames;

  // From the login reply.
  bool firstPurchase = false;
  int dailyLogin = 0;

  /// The table kinds of one game; nothing until "/games" has been read.
  using Listing = std::optional<JsonValue>;
  Listing holdemJSON;
  Listing sitngoJSON;
  Listing luckysevenJSON;
  Listing variationJSON;
  Listing privatetableJSON;
  Listing omahaJSON;
  Listing tentoaceJSON;
  Listing allinorfoldJSON;
  Listing redpokerJSON;
  Listing blackjackJSON;
  Listing eventsJSON;
};

}  // namespace quellmoor
