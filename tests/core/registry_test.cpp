/*
 * Feeds profiles and server replies to the player and the registry, then checks the balances,
 * names, friends, level and pictures that result. Replies are built by Envelope and handed
 * straight to the handlers, without the socket. The expected balances build on the 100000 chips
 * the local player starts with.
 */
#include <ctime>

#include "platform/ui/widgets.h"
#include "support/game_test.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;

using RegistryTest = GameTest;

// The response is given as relaxed JSON text and parsed here; the status decides whether a handler
// treats it as granted.
ReplyEnvelope Envelope(const QString& status, const QString& response) {
  return ReplyEnvelope(JsonValue::Object({{"status", status}, {"response", Json(response)}}));
}

TEST_F(RegistryTest, NamesAreShortenedByLoginType) {
  // A guest name of 19 characters stays whole, while a plain one is cut to 10. The playing card
  // takes two UTF-16 units, the tenth and eleventh, so it is dropped rather than split. The long
  // Facebook name keeps 17 characters plus dots, and a non-empty username wins over the name.
  for (const auto& [profile, name] : std::map<QString, QString>{
           {"{'name':'Guest_1234567890123','username':null}", "Guest_1234567890123"},
           {"{'name':'0123456789abcdefghi','username':''}", "0123456789"},
           {"{'name':'012345678🂡'}", "012345678"},
           {"{'name':'Wolfgang Amadeus Mozart','login_type':'FACEBOOK'}", "Wolfgang Amadeus ..."},
           {"{'name':'Wolfgang Amadeus','login_type':2}", "Wolfgang Amadeus"},
           {"{'name':'x','username':'Chosen'}", "Chosen"}}) {
    Player player;
    player.Update(Json(profile));
    EXPECT_EQ(player.name, name);
  }
}

TEST_F(RegistryTest, AbsentKeysKeepBalancesAndAnotherPlayerChangesNothing) {
  LocalPlayer().Update(Json("{'new_user':true,'totalplayedgames':7,'vip':'gold'}"));
  Player other;
  other.Update(Json("{'uid':'other','totalplayedgames':99}"));
  // The reply carries gems alone, so the chips must stay at 100000.
  Registry().InAppPurchased(Envelope("success", "{'gems':'150'}"));
  Game().PurchaseChipsFromGems(Envelope("success", "{'chips':25000}"));

  EXPECT_EQ(LocalPlayer().totalGamesPlayed, 7);
  EXPECT_EQ(LocalPlayer().mainchips, "100000");
  EXPECT_EQ(LocalPlayer().gems, "150");
  EXPECT_EQ(Registry().GetVIP(), VipType::gold);
  EXPECT_THAT(screen.Texts(), Contains("$25,000 purchased"));
}

TEST_F(RegistryTest, DailyBonusCreditsOnSuccessAndWaitsEitherWay) {
  // The bonus is larger than a 32-bit integer can hold: 100000 + 3000000000 = 3000100000.
  Registry().UpdateDailyBonus(Envelope("success", "{'bonus':3000000000,'bonusTime':0}"));
  EXPECT_EQ(LocalPlayer().mainchips, "3000100000");
  EXPECT_FALSE(Game().isBonusTimerRunning);
  // This is the largest 64-bit integer, so adding it to a positive balance must throw and leave
  // the balance as it was.
  EXPECT_THROW(Registry().UpdateDailyBonus(Envelope("success", "{'bonus':9223372036854775807}")),
               std::overflow_error);

  // A refusal credits nothing but still starts the wait. The sign of bonusTime is ignored: -2.5
  // runs for 2.5 seconds.
  Registry().UpdateDailyBonus(Envelope("error", "{'bonus':5,'bonusTime':-2.5}"));
  Advance(2.4);
  EXPECT_TRUE(Game().isBonusTimerRunning);
  Advance(0.2);
  EXPECT_FALSE(Game().isBonusTimerRunning);
  EXPECT_EQ(LocalPlayer().mainchips, "3000100000");
}

TEST_F(RegistryTest, VipDaysAreCountedInUtc) {
  // West of UTC, where a date without a zone read as local time would end hours later.
  const QByteArray zone = qgetenv("TZ");
  qputenv("TZ", "America/New_York");
  tzset();
  // Restores the zone on every way out of the test. A null value means TZ was unset, which differs
  // from set but empty.
  const auto restore = qScopeGuard([&] {
    zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
    tzset();
  });
  Chance::instance().fixedWallTime = QDateTime::fromString("2030-01-01T12:00:00Z", Qt::ISODate);
  // Whole days are counted from noon UTC on 1 January. The first expiry is exactly 48 hours away,
  // so 2. The second is 11:00 UTC and the third 11:59 UTC, both short of 48 hours, so 1.
  for (const auto& [expiry, days] : std::map<QString, int>{{"2030-01-03T12:00:00.000Z", 2},
                                                           {"2030-01-03T20:00:00+09:00", 1},
                                                           {"2030-01-03 11:59:00", 1}}) {
    LocalPlayer().vip_expiry_date = expiry;
    EXPECT_EQ(Registry().RemainingDays(), days) << expiry.toStdString();
  }
  // An unreadable date counts as long expired.
  LocalPlayer().vip_expiry_date = "null";
  EXPECT_LT(Registry().RemainingDays(), -100'000);
}

TEST_F(RegistryTest, FriendsFollowAnswersAndStatus) {
  QStringList changed;
  const Subscription listener =
      Game().updateFriendListAction.Subscribe([&](const QString& uid) { changed << uid; });
  // Accepting the same friend twice must not count them twice, and the status of a stranger is
  // neither counted nor announced.
  for (int i = 0; i < 2; ++i) Game().AddFriend(Envelope("success", "{'type':'accept','uid':'a'}"));
  for (const QString uid : {"a", "stranger"}) {
    Registry().UpdateFriendsOnlineStatus(
        Envelope("success", "{'uid':'" + uid + "','isOnline':1,'game_name':'omaha'}"), nullptr);
  }
  EXPECT_EQ(Registry().friendsList.at("a")["game_name"], 5);
  EXPECT_EQ(Registry().onlineFriendsCount, 1);

  Game().RemoveFriend(Envelope("success", "{'friend_id':'a'}"));
  EXPECT_EQ(Registry().onlineFriendsCount, 0);
  EXPECT_THAT(changed, ElementsAre("a", "a"));
}

TEST_F(RegistryTest, NewLevelIsAnnouncedOnce) {
  // Progress within the level is (1400 - 1000) / (1500 - 1000) = 0.8.
  Registry().levelRewards = {Json("{'level':5,'start':1000,'end':1500}")};
  LocalPlayer().Update(Json("{'level':5,'exp':1400}"));
  // The saved level is below the current one, so the first pass announces it and the second finds
  // nothing new.
  Stored().SetInt(Constants::SAVED_LEVEL_PREF, 4);
  auto* bar = qobject_cast<ui::Slider*>(Load("Bar {}"));
  auto* level = qobject_cast<ui::Label*>(Load("Label {}"));
  for (int i = 0; i < 2; ++i) Registry().CalculateAndAssignLevel(bar, level);
  Advance(0.5);
  EXPECT_NEAR(bar->Fraction(), 0.8, 1e-9);
  EXPECT_THAT(screen.Texts(), ElementsAre("Level up!", "5"));
  EXPECT_TRUE(Registry().showLevelUpgradePopup);
}

TEST_F(RegistryTest, AvatarComesFromTheListOrFromFacebook) {
  auto* picture = qobject_cast<ui::Picture*>(Load("Picture {}"));
  const auto show = [&](const QString& profile) {
    const auto player = std::make_shared<Player>();
    player->Update(Json(profile));
    Registry().GetProfileSprite(player, picture, true);
    return picture->sprite();
  };
  EXPECT_EQ(show("{'avatar':10}"), "Avatars/10");
  EXPECT_EQ(show("{'avatar':999}"), "Avatars/10");
  EXPECT_TRUE(show("{'avatar':-2}").startsWith("Faces/"));

  // The portrait arrives with the next frame, hence the Step before the check.
  show("{'uid':'fb','avatar':-1,'login_type':'facebook'}");
  Step();
  EXPECT_EQ(picture->sprite(), "portrait:fb");

  // Slashes in the id are escaped too, so it can't lead to another path.
  EXPECT_EQ(FacebookPicturePath("a/../b?c&d e"),
            "/a%2F..%2Fb%3Fc%26d%20e/picture?type=square&height=256&width=256");

  // The widget goes to another player before the picture arrives.
  show("{'uid':'slow','avatar':-1,'login_type':'facebook'}");
  show("{'uid':'next','avatar':2}");
  Step();
  EXPECT_EQ(picture->sprite(), "Avatars/2");
}

}  // namespace
}  // namespace quellmoor
