/*
 * Checks the log of past hands, from the list in the lobby to the replay of one hand. Opening the
 * popup asks the server for earlier hands, the answer fills the rows, and a row's play button asks
 * for one hand by its session id. That hand's records load a scene of their own, go into a shared
 * queue and are played from it with pauses. Leaving for the menu ends the replay and clears the
 * flag that marks it.
 */
#include "lobby/menu_test.h"
#include "table/history/activity_log_data_handler.h"
#include "table/history/activity_log_handler.h"
#include "table/history/table_activity_logger.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;

using History = MenuTest;

TEST_F(History, ARowShowsGameStakesTableAndDay) {
  for (const auto& [name, shown] : {std::pair{"holdem", "Holdem"},
                                    {"sit-and-go", "Sit n Go"},
                                    {"tentoace", "Ten To Ace"},
                                    {"blackjack", "NaN"},
                                    {"redpoker", "NaN"}}) {
    // A name the log does not know, "blackjack" for one, reads "NaN" instead of failing.
    EXPECT_EQ(GetGameName(name), shown);
  }
  // The big blind is shown as twice the small one.
  EXPECT_EQ(StakesText(50), "$50/100");
  // 738,945 days after 1 January of the year 1 is 1 March 2024.
  EXPECT_EQ(HandDate(738945.0 * 86400000 + 3600000), "01/Mar");

  OpenMenu();
  Popups().OpenActivityLogPopup(true);
  Step(2);
  EXPECT_THAT(TakeRequests(), Contains(Json("{'event':'previous_gameplay','data':{}}")));
  // The time counts milliseconds from the start of year 1, so 0 falls on 1 January. The speed is
  // shown in capitals.
  Reply("previous_gameplay",
        "{'info':[{'session_id':'9-1','game_name':'omaha','small_blind':'50','seats':'5',"
        "'timer':'fast','timestr':0,'winner':[]}]}");
  EXPECT_THAT(screen.Texts(), Contains("5 Players / FAST"));
  EXPECT_THAT(screen.Texts(), Contains("01/Jan"));
  Tap("play");
  EXPECT_THAT(TakeRequests(),
              ElementsAre(Json("{'event':'view_gameplay','data':{'session_id':'9-1'}}")));
}

TEST_F(History, TheListStopsAtAHundredHandsOverEveryAnswer) {
  OpenMenu();
  Popups().OpenActivityLogPopup(true);
  Step(2);
  QStringList hands;
  for (int i = 0; i < 70; ++i) {
    hands << QString(
                 "{'session_id':'%1','game_name':'holdem','small_blind':'50','seats':'5',"
                 "'timer':'fast','timestr':0,'winner':[]}")
                 .arg(i);
  }
  // Two answers of 70 hands make 140, so only 30 rows of the second fit under the limit of 100.
  for (int answer = 0; answer < 2; ++answer) {
    Reply("previous_gameplay", "{'info':[" + hands.join(',') + "]}");
  }
  Step();
  EXPECT_EQ(FindIn<ActivityLogHandler>(Game().popupParent)->rowParent->childItems().size(), 100);
}

TEST_F(History, TheReplayPlaysEachRecordAfterThePauseOfTheOneBefore) {
  LocalPlayer().uid = "me";
  OpenMenu();
  Popups().OpenActivityLogPopup(true);
  Step(2);
  // The second 'ready' of "bo" must not add a third player. The cards arrive as JSON inside a
  // string, with the card codes as its keys.
  Reply("view_gameplay",
        R"({'gameinfo':{'seats':5,'game_name':'holdem','small_blind':50,'big_blind':100},
    'info':[
      {'action':'ready','uid':'me','username':'Ada','inhandcoins':'900','request':{'seat':1}},
      {'action':'ready','uid':'bo','username':'Bo','inhandcoins':'800','request':{'seat':3}},
      {'action':'ready','uid':'bo','username':'Bo again','inhandcoins':'1','request':{'seat':4}},
      {'action':'small_blind','uid':'me','inhandcoins':'850','amount':50},
      {'action':'big_blind','uid':'bo','inhandcoins':'700','amount':100},
      {'action':'seecard','uid':'me','cards':'{\"43\":1,\"45\":1}'},
      {'action':'moveturn','uid':'me'},
      {'action':'fold','uid':'me'},
      {'action':'winner','uid':'bo'}]})");
  Step(3);
  ASSERT_EQ(ActiveScene(), Constants::GAME_SCENE_ACTIVITY_LOG);
  EXPECT_TRUE(Game().isActivity);
  auto* replay = FindInScene<TableActivityLogger>();
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->playersList.size(), 2);

  Advance(1.1);  // the blinds, which place the seats, and the cards
  PlayerController& mine = *replay->playersList.at("me");
  // The record says seat 1, but the local player is turned to position 2, the middle of the five
  // places 0 to 4.
  EXPECT_EQ(mine.player->localPosition, 2);
  std::vector<int> codes;
  for (CardUI* card : mine.localCardsList) codes.push_back(card->cardNumber());
  EXPECT_EQ(codes, (std::vector<int>{43, 45}));
  // Still waiting are the turn, the fold and the winner.
  EXPECT_EQ(Registry().activityLogQueue.size(), 3);
  Advance(4);
  EXPECT_EQ(mine.potHandler->shownState(), "fold");
  // Four seconds later the turn and the fold have played, and only the winner is left.
  EXPECT_EQ(Registry().activityLogQueue.size(), 1);

  Tap("backToMenu");
  Step(3);
  EXPECT_FALSE(Game().isActivity);
}

}  // namespace
}  // namespace quellmoor
