/*
 * Opens the main menu under different player states and checks the first-visit steps, the username
 * popup, the offers, locked games and replies that arrive there. Progress through the first visit
 * is a stored index, which tests set before OpenMenu and read afterwards; 4 means it is over.
 * OpenMenu discards the requests made while loading, so TakeRequests returns just what the test
 * itself caused.
 */
#include "menu_test.h"
#include "store/in_app_manager.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Menu = MenuTest;

// The fixture's player has a name and is not new, so none of the steps 0 to 2 applies and the
// index moves on to 3.
TEST_F(Menu, AStepOfTheFirstVisitThatDoesNotApplyLeadsToTheTour) {
  for (const int step : {0, 1, 2}) {
    Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, step);
    OpenMenu();
    EXPECT_EQ(Constants::Get_MainMenu_Index(), 3) << step;
  }
}

TEST_F(Menu, ANewPlayersFirstUsernameIsFree) {
  LocalPlayer().Update(Json("{'username':null,'gems':'0'}"));
  LocalPlayer().newUser = true;
  Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, 0);
  Configuration().amount_to_change_username = 20;
  OpenMenu();
  Advance(1.1);
  // A new player must choose a name, so there is no close button and the tap throws.
  EXPECT_ANY_THROW(screen.Tap("close"));

  // Neither a name made up of quote and backslash nor the word null may be sent, as the single
  // request below confirms.
  for (const char* unusable : {"\"\\", "null"}) {
    screen.Type("inputField", unusable);
    Tap("setname");
  }
  // Quotes are stripped, so the request carries Bo.
  screen.Type("inputField", "\"Bo\"");
  Tap("setname");
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'setUsername','data':{'args':'Bo'}}")));
  Reply("setUsername", "{'args':'Bo'}");
  EXPECT_EQ(Constants::Get_MainMenu_Index(), 1);
  // The price is set to 20 and the player has 0 gems, yet the name is accepted and nothing is
  // charged.
  EXPECT_EQ(LocalPlayer().gems, "0");
}

// Each step meets an invitation, which shows above it and is declined or runs out; the step stays,
// the next one waits for the invitation, and the first visit goes on to its end.
TEST_F(Menu, AnInvitationLeavesEveryStepOfTheFirstVisitInPlace) {
  const auto invite = [&] {
    Reply("inviteFriend",
          "{'profile':{'uid':'a','name':'Ann'},'room':7,'game_id':1,"
          "'big_blind':200,'game_name':'holdem'}");
    Step();
  };
  // The step and the invitation must be open together.
  const auto shown = [&](const char* step) {
    EXPECT_THAT(screen.OpenPopups(), Contains(step));
    EXPECT_THAT(screen.OpenPopups(), Contains("Friend/InviteFriendResponserPanel"));
  };
  LocalPlayer().Update(Json("{'username':null}"));
  LocalPlayer().newUser = true;
  Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, 0);
  Configuration().videoSeenReward = "500";
  OpenMenu();
  Advance(1.1);
  invite();
  shown("Extras/Title_Popup_Username");
  Tap("declineinvite");
  screen.Type("inputField", "Bo");
  Tap("setname");
  Reply("setUsername", "{'args':'Bo'}");

  Advance(1.6);
  invite();
  shown("_InApp/WelcomeBonus");
  // Longer than an invitation lasts, so this one runs out by itself and the bonus can be
  // collected.
  Advance(10.5);
  Tap("collect");
  invite();  // while the bonus flies to the counters
  shown("_InApp/WelcomeBonus");

  // At 3.2 seconds the bonus is gone and the invitation still stands. Seven more seconds end it,
  // and then the promo opens.
  Advance(3.2);  // the next step waits for the invitation
  EXPECT_THAT(screen.OpenPopups(), ElementsAre("Friend/InviteFriendResponserPanel"));
  Advance(7);
  EXPECT_THAT(screen.OpenPopups(), ElementsAre("_InApp/OneTimePromoBonus"));
  invite();
  Tap("declineinvite");
  Advance(3);
  Tap("close");

  Advance(2.6);
  ASSERT_TRUE(Game().isTutorialOnMainMenu);
  for (int stage = 0; stage < 5; ++stage) {
    Advance(2);  // the dealer's text is typed
    Tap("tourContinue");
  }
  Tap("weeklybonus");  // the tour waits for it to close
  invite();
  shown("WeeklyBonus/WeeklyBonusPopup");
  // The invitation expires while the weekly bonus stays open, and closing the bonus lets the tour
  // go on.
  Advance(10.5);
  Tap("close");
  Advance(2);
  Tap("tourContinue");
  EXPECT_FALSE(Game().isTutorialOnMainMenu);
  EXPECT_THAT(screen.OpenPopups(), IsEmpty());
  EXPECT_EQ(LocalPlayer().username, "Bo");
  EXPECT_EQ(Constants::Get_MainMenu_Index(), 4);
}

TEST_F(Menu, AStepLeftForTheTableOfAnInvitationComesBackOnTheMenu) {
  LocalPlayer().newUser = true;
  Configuration().videoSeenReward = "500";
  // Step 2 is the promo. Accepting the invitation leaves the menu before it is finished, so it
  // must show again on return.
  Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, 2);
  OpenMenu();
  Advance(1.6);
  Reply("inviteFriend", "{'profile':{'uid':'a','name':'Ann'},'room':7,'game_id':1}");
  Tap("acceptinvite");
  EXPECT_EQ(TakeRequests().size(), 1);
  LocalPlayer().Update(Json("{'uid':'me','new_user':false}"));  // as the table's replies say
  OpenMenu();
  Advance(1.6);
  EXPECT_THAT(screen.OpenPopups(), ElementsAre("_InApp/OneTimePromoBonus"));
}

TEST_F(Menu, ARenameCostsGemsOnceAndLeavesTheFirstVisitAlone) {
  // One more than the fixture's 20 gems, so the first attempt is refused. With 21 the balance is
  // just enough.
  Configuration().amount_to_change_username = 21;
  OpenMenu();
  Tap("more");
  Tap("openusernamepanel");
  screen.Type("inputField", "Grace");
  Tap("setname");
  EXPECT_THAT(screen.Texts(), Contains("Not enough gems."));

  LocalPlayer().gems = "21";
  Tap("setname");
  // Return in the field would submit again while the first request is unanswered, so a single
  // request must result.
  screen.Tap("inputField");
  screen.PressKey("Return");
  EXPECT_EQ(TakeRequests().size(), 1);

  // The new balance is taken from updated_gems in the reply.
  Reply("setUsername", "{'args':'Grace','updated_gems':'0'}");
  EXPECT_THAT(screen.Texts(), Contains("Grace"));
  EXPECT_EQ(LocalPlayer().gems, "0");
  EXPECT_EQ(Constants::Get_MainMenu_Index(), 4);
}

TEST_F(Menu, OffersAreGroupedByNameAndSortedByChips) {
  InAppManager& store = InAppManager::instance();
  store.inAppList = ListOf(Json(R"([{'package_name':'onetimepromo_b','chips':'10'},
    {'package_name':'onetimepromo_a','chips':'9'},{'package_name':'pack_1'}])"));
  OpenMenu();
  // Opening the menu twice shows that the lists are rebuilt and not appended to.
  OpenMenu();
  // Chips are compared as numbers: 9 comes before 10, although as text "10" would come first. An
  // offer without a matching name lands in neither list.
  EXPECT_THAT(store.oneTimePromoList, ElementsAre(store.inAppList[1], store.inAppList[0]));
  EXPECT_THAT(store.specialOffersList, IsEmpty());
}

TEST_F(Menu, ALockedGameSaysWhy) {
  // With both lists empty, the level is still the reason given for sitandgo; once it is reached,
  // the popup opens.
  Configuration().sitngoJSON = Configuration().blackjackJSON = Json("[]");
  Configuration().levelReqForSitngo = 3;
  OpenMenu();
  for (const auto& [game, message] : {std::pair{"sitandgo", "Level 3 required"},
                                      {"blackjack", "Coming soon!"},
                                      {"omaha", "Coming soon!"}}) {
    Tap(game);
    EXPECT_THAT(screen.Texts(), Contains(message)) << game;
    // Outlasts the message, so the next check can't match the previous game's text.
    Advance(3);
  }
  LocalPlayer().level = "3";
  Tap("sitandgo");
  EXPECT_THAT(screen.OpenPopups(), ElementsAre("_GameTypes/SitNGo_SelectCoins_Popup"));
}

TEST_F(Menu, TableEventsWaitInTheQueueAndRefusalsDoNot) {
  OpenMenu();
  // A refusal is shown at once and must not appear in the queue below.
  Refuse("takeseat", "lowChips");
  EXPECT_THAT(screen.Texts(), Contains("Not enough chips."));
  Reply("cmd");
  // The private table's code is kept in the registry as text, and this reply isn't queued either.
  Reply("hostprivategame", "{'code':4711}");
  Game().OnSocketResponse(ReplyEnvelope(Json("{'event':'entergame','status':'success'}")));

  const auto event = [](const char* name) { return testing::Field(&ReplyEnvelope::event, name); };
  // The order of arrival is kept, because the table handles the replies after its scene has
  // loaded.
  EXPECT_THAT(Network().gameResponseQueue, ElementsAre(event("cmd"), event("entergame")));
  EXPECT_TRUE(Engine::instance().IsLoadingScene());
  EXPECT_EQ(Registry().privateTableCode, "4711");
}

TEST_F(Menu, AFriendshipAcceptedOnTheMenuIsKept) {
  OpenMenu();
  Reply("addFriendResponse", "{'type':'accept','uid':'bo'}");
  EXPECT_TRUE(Game().IsMyFriend("bo"));
}

TEST_F(Menu, ASeatedPlayerAndMaintenanceSkipTheFirstVisit) {
  Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, 0);
  // A player in a room is left out of the first visit; the room is then reset so that maintenance
  // alone is tested. The index stays 0 both times.
  LocalPlayer().room = 7;
  OpenMenu();
  LocalPlayer().room = 0;
  Game().isServerInMaintenance = true;
  OpenMenu();
  EXPECT_THAT(screen.Texts(), Contains("Under maintenance"));
  EXPECT_EQ(Constants::Get_MainMenu_Index(), 0);
}

}  // namespace
}  // namespace quellmoor
