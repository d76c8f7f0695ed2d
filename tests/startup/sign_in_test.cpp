/*
 * Starts each test signed out, taps a sign-in button, checks the login request and feeds the
 * replies that follow. The login reply fills the player, the stored settings and the timers, then
 * sends viewFriends; the overlay stays up until that is answered too. SignInWith takes the pending
 * requests, so what a test takes afterwards is newer than the login.
 */
#include "support/game_test.h"

namespace quellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SignInTest : public GameTest {
 protected:
  SignInTest() {
    Game().LogoutPermanent();
    Step(3);
  }

  /// Gives the request that the tap leads to.
  JsonValue SignInWith(const QString& button) {
    screen.Tap(button);
    Advance(1);
    // Reads the first request, so nothing else may be pending before the tap.
    return TakeRequests().at(0)["data"];
  }
};

TEST_F(SignInTest, LoginReplyFillsTheWaitsAndAsksForFriends) {
  const JsonValue login = SignInWith("guest");
  // A guest has no account: the device's id serves as uid, device id and name alike.
  for (const char* key : {"uid", "deviceId", "name"}) EXPECT_EQ(login[key], device->UniqueId());

  Reply("login",
        "{'profile':{'uid':'u','level':3,'bonusTime':-3600,'spinnroll':5,'vip':'silver'}}");
  // The wait comes as a negative number and is kept without its sign, so -3600 leaves 3600
  // seconds. The positive spinnroll leaves no date for the wheel.
  EXPECT_NEAR(Game().bonusTimeLeft, 3600, 0.1);
  EXPECT_TRUE(Game().isBonusTimerRunning);
  EXPECT_EQ(Registry().fortuneWheelDate, 0);
  EXPECT_EQ(Stored().GetString(Constants::VIP_PREF), "silver");
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'viewFriends','data':{}}")));

  // The second reply has a level but no uid, and the saved level stays 3.
  Reply("login", "{'profile':{'level':9}}");
  EXPECT_EQ(Stored().GetInt(Constants::SAVED_LEVEL_PREF), 3);

  // Nothing takes this reply, so it stays in the queue.
  Reply("cmd");
  EXPECT_EQ(Network().gameResponseQueue.size(), 1);
}

TEST_F(SignInTest, OnlyTheSignInSaysThatThePlayerIsNewAndStartsTheFirstVisitOver) {
  Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, 2);
  Stored().SetInt(Constants::HOLDEM_TUTORIAL_PREF, 1);
  SignInWith("guest");
  // The new_user flag clears both stored tutorial marks, so the tutorials begin again.
  Reply("login", "{'profile':{'uid':'u','new_user':true}}");
  EXPECT_TRUE(LocalPlayer().newUser);
  EXPECT_FALSE(Stored().HasKey(Constants::MAINMENU_TUTORIAL_PREF));
  EXPECT_FALSE(Stored().HasKey(Constants::HOLDEM_TUTORIAL_PREF));

  // A table's profile of the player, later on.
  LocalPlayer().Update(Json("{'uid':'u','new_user':false}"));
  EXPECT_TRUE(LocalPlayer().newUser);
}

TEST_F(SignInTest, ARefusalTakesTheOverlayDown) {
  const auto overlaid = [] { return Game().loadingPopup->isVisible(); };
  SignInWith("guest");
  EXPECT_TRUE(overlaid());
  Refuse("login", "serverFull");
  EXPECT_FALSE(overlaid());

  SignInWith("guest");
  Reply("login", "{'profile':{'uid':'u'}}");
  // The login has succeeded, but the overlay now waits for the friends, so a refusal there must
  // lower it as well.
  EXPECT_TRUE(overlaid());
  Refuse("viewFriends", "serverFull");
  EXPECT_FALSE(overlaid());
}

TEST_F(SignInTest, CancelledFacebookLoginUncoversTheButtons) {
  screen.Tap("facebook");
  screen.Tap("sandboxCancel");
  Advance(1);
  EXPECT_THAT(TakeRequests(), IsEmpty());

  // Tapping the same button again works only if the cancelled login left it uncovered.
  screen.Tap("facebook");
  const JsonValue login = SignInWith("sandboxSignIn");
  EXPECT_EQ(login["login_type"], "facebook");
  EXPECT_EQ(login["uid"], Stored().GetString(Constants::FACEBOOK_LOGIN_ID));
  EXPECT_EQ(Stored().GetInt(Constants::IS_LOGGED_IN_WITH), 1);
}

TEST_F(SignInTest, RepairWipesAsItOpens) {
  Stored().SetInt(Constants::MUSIC, 0);
  // The first tap opens the popup and wipes the settings at once; the second, inside the popup,
  // quits.
  screen.Tap("repair");
  EXPECT_FALSE(Stored().HasKey(Constants::MUSIC));
  Advance(0.4);
  screen.Tap("repair");
  EXPECT_TRUE(device->hasQuit);
  screen.Tap("CloseUI");
  Advance(0.4);
  EXPECT_THAT(screen.OpenPopups(), IsEmpty());
}

}  // namespace
}  // namespace quellmoor
