/*
 * Feeds one version reply to a bare Config, without a running client, and checks how nested tiers,
 * numbers sent as text and absent fields are read.
 */
#include "support/game_test.h"

namespace quellmoor {
namespace {

TEST(VersionReply, ReadsNestedTiersAndTheSignlessWait) {
  Config config;
  config.ReadVersionReply(Json(R"({'version':'1.0','leaderboard_update_remain_time':-3600,
      'need_gems_username':'25','gems_for_special_gifts':'abc',
      'vip_types':{'silver':{'needGems':'50','validDays':'30','onPurchase':'10',
                             'onDailyBonus':'20','onLuckySpin':'5'}}})"));
  // The wait loses its sign, '25' is read as a number, and 'abc', which is none, gives 0.
  EXPECT_EQ(config.leaderboardResetTime, 3600);
  EXPECT_EQ(config.amount_to_change_username, 25);
  EXPECT_EQ(config.special_gift_gem_required, 0);
  EXPECT_FALSE(config.isMaintenance);
  EXPECT_EQ(config.vip_Silver.gems, "50");
  EXPECT_EQ(config.vip_Silver.Expiry, "30");
  EXPECT_EQ(config.vip_Silver.OnPurchase, "10");
  EXPECT_EQ(config.vip_Silver.onDailyBonus, "20");
  EXPECT_EQ(config.vip_Silver.onLuckySpin, "5");
  // The reply has no gold tier, so its fields stay empty while silver is filled.
  EXPECT_EQ(config.vip_Gold.gems, "");
  // Without a connection block the later requests have nowhere to go, and fail as such.
  EXPECT_EQ(config.SOCKET_URL, "https://:");
  EXPECT_EQ(config.SOCKET_URL_SOCKET, ":");
}

}  // namespace
}  // namespace quellmoor
