/*
 * Copies the version reply into Config field by field, using the readers of bx_utility, which
 * never throw over a missing or odd field. The game server's addresses come from the same reply,
 * so they are known only after it has been read.
 */
#include "core/config.h"

#include <cmath>

#include "core/codec/bx_utility.h"
#include "core/game_manager.h"

namespace quellmoor {
namespace {

VipTierConfig ReadTier(const JsonValue& tier) {
  // The terms stay texts, and a field that a tier lacks becomes an empty one. Code that calculates
  // with them has to parse them first.
  return {.gems = STRING_ParseAndGetValue(tier, "needGems"),
          .Expiry = STRING_ParseAndGetValue(tier, "validDays"),
          .OnPurchase = STRING_ParseAndGetValue(tier, "onPurchase"),
          .onDailyBonus = STRING_ParseAndGetValue(tier, "onDailyBonus"),
          .onLuckySpin = STRING_ParseAndGetValue(tier, "onLuckySpin")};
}

}  // namespace

// Each field read here is assigned anew, so a second reply that lacks one resets it to 0, false or
// an empty text and does not keep the earlier value. What comes from the login reply and the
// listings is left alone.
void Config::ReadVersionReply(const JsonValue& reply) {
  SOCKET_URL_SOCKET = STRING_ParseAndGetValue(reply["connection"], "ip") + ':' +
                      STRING_ParseAndGetValue(reply["connection"], "port");
  // Both addresses share one host and port. The bare "host:port" form is kept because
  // GameManager::ConnectSocket puts its own wss scheme in front.
  SOCKET_URL = "https://" + SOCKET_URL_SOCKET;

  version = STRING_ParseAndGetValue(reply, IsIos() ? "ios_version" : "version");
  // Anything but the word true, even 1, reads as no maintenance.
  isMaintenance = BOOL_ParseAndGetValue(reply, "maintaince");
  gdprVersionNumber = INT_ParseAndGetValue(reply, "tnc_update");

  fbRegistrationChips = STRING_ParseAndGetValue(reply, "facebook_chips");
  dailyBonusChips = STRING_ParseAndGetValue(reply, "dailybonuschips");
  videoSeenReward = STRING_ParseAndGetValue(reply, "videoseenchips");
  videoSeenLimit = INT_ParseAndGetValue(reply, "videoseen_limit");
  special_gift_gem_required = INT_ParseAndGetValue(reply, "gems_for_special_gifts");
  levelReqForSitngo = INT_ParseAndGetValue(reply, "sit_and_go_level");
  amount_to_change_username = LONG_ParseAndGetValue(reply, "need_gems_username");
  needGemsForPrivateTable = STRING_ParseAndGetValue(reply, "need_gems_privatetable");
  requiredSpinNRollGems = STRING_ParseAndGetValue(reply, "spinnroll_gems");
  spinNRollTime = FLOAT_ParseAndGetValue(reply, "spinnrolltime");
  spinNRollTime_VideoSeen = FLOAT_ParseAndGetValue(reply, "videoseen_spinnroll");
  // The sign is dropped, so -90 and 90 both mean 90 seconds left.
  leaderboardResetTime = std::abs(FLOAT_ParseAndGetValue(reply, "leaderboard_update_remain_time"));

  vip_Bronze = ReadTier(reply["vip_types"]["bronze"]);
  vip_Silver = ReadTier(reply["vip_types"]["silver"]);
  vip_Gold = ReadTier(reply["vip_types"]["gold"]);

  lucky7_above_multiplier = INT_ParseAndGetValue(reply, "luckyseven_above_reward");
  lucky7_below_multiplier = INT_ParseAndGetValue(reply, "luckyseven_below_reward");
  lucky7_seven_multiplier = INT_ParseAndGetValue(reply, "luckyseven_seven_reward");

  userReferChips = STRING_ParseAndGetValue(reply, "refer_user_chips");
  userReferralChips = STRING_ParseAndGetValue(reply, "referral_chips");
  userReferralCodeMinimumGames = STRING_ParseAndGetValue(reply, "refer_user_min_games");
}

}  // namespace quellmoor
