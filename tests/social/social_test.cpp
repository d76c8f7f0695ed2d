/*
 * Drives the social popups of the main menu from the outside: a test sets up friends or settings,
 * opens the menu, taps a control, compares the requests sent, feeds a reply and reads the shown
 * texts. TakeRequests hands over what was sent since its last call, so some tests call it just to
 * clear the requests of an earlier step. Friends have to be registered before the menu opens, as
 * the tests do. Two tests skip the screen and call the layout functions of the level panel and the
 * leaderboard directly.
 */
#include "lobby/menu_test.h"
#include "social/friends/friend_holder.h"
#include "social/friends/friend_request_responder.h"
#include "social/leaderboard/leaderboard_manager.h"
#include "social/profile/profile_handler.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The main menu of a player with friends, some of them online.
class Social : public MenuTest {
 protected:
  /// Online in the lobby unless `fields` say otherwise.
  static JsonValue Friend(const QString& uid, const QString& name, const QString& fields = {}) {
    // The room is the text 'null', not a JSON null, for a friend who sits at no table.
    JsonValue entry =
        Json("{'uid':'" + uid + "','name':'" + name + "','isOnline':1,'room':'null'}");
    // `fields` starts with a comma, which mid(1) drops: ",'isOnline':0" becomes {'isOnline':0},
    // and an empty string gives an empty object. Without that comma the first character of the
    // first key would be lost.
    const JsonValue changes = Json('{' + fields.mid(1) + '}');
    // Set after the defaults, so a key named in `fields` wins over them.
    for (const auto& [key, value] : changes.Fields()) entry.Set(key, value);
    return entry;
  }

  void HaveFriends(std::initializer_list<JsonValue> friends) {
    Registry().SetFriends(JsonValue::Array(friends));
  }

  /// Shown ones among the objects of that name, also those scrolled out of sight.
  int Visible(const QString& name) const {
    // Read gives one entry for each object of that name, hidden ones included, so the flag of each
    // has to be looked at.
    const JsonValue matches = screen.Read(name);
    return static_cast<int>(std::ranges::count_if(
        matches, [](const JsonValue& match) { return match["visible"].Print() == "true"; }));
  }

  bool Overlaid() const { return Game().loadingPopup->isVisible(); }
};

// The purchase reply carries the local player's balances while somebody else's profile is open.
// Refreshing the popup for them must not put the local player's name over Nadia's.
TEST_F(Social, AnotherPlayersProfileKeepsItsNameWhenTheBalancesChange) {
  OpenMenu();
  auto nadia = std::make_shared<Player>();
  // Just the uid is known at first; the avatar checked below reaches this same record from the
  // viewProfile reply.
  nadia->uid = "bot-Nadia";
  Popups().OpenProfilePopup(nadia, true);
  Reply("viewProfile", "{'profile':{'uid':'bot-Nadia','name':'Nadia','avatar':'4','level':'3'}}");
  Reply("purchase_gems_to_chips", "{'mainchips':'99000','gems':'1'}");
  Step();
  EXPECT_THAT(screen.Texts(), Contains("Nadia"));
  EXPECT_EQ(nadia->avatar, "4");
  EXPECT_EQ(FindIn<ProfileHandler>(Game().popupParent)->playerNameText->Text(), "Nadia");
}

// Opened from a board's row, the own profile shows a record of its own: a new avatar chosen there
// is still the player's, on the menu and in the popup's highlight.
TEST_F(Social, AnAvatarChosenOnTheOwnProfileFromABoardRowIsThePlayers) {
  // The record passed to the popup is separate from LocalPlayer(), so the setAvatar reply has to
  // reach both. Its number 5 is kept as the text "5" in the player and compared as a number in the
  // popup.
  OpenMenu();
  auto me = std::make_shared<Player>();
  me->uid = "me";
  Popups().OpenProfilePopup(me, true);
  Reply("viewProfile", "{'profile':{'uid':'me','name':'Ada','avatar':'2','login_type':'guest'}}");
  Reply("setAvatar", "{'avatar':5}");
  Step();
  EXPECT_EQ(LocalPlayer().avatar, "5");
  EXPECT_EQ(FindIn<ProfileHandler>(Game().popupParent)->selectedAvatar(), 5);
}

// The removal arrives as a reply with no tap on a remove button before it, and has to reach the
// panel opened second, not the one already closed. Cy must stay, which shows that the entry is
// picked by its id.
TEST_F(Social, ARemovedFriendLeavesThePanelAlsoAfterItWasReopened) {
  HaveFriends({Friend("f1", "Bea"), Friend("f2", "Cy")});
  OpenMenu();
  Tap("friends");
  Tap("close");
  Tap("friends");
  EXPECT_THAT(screen.Texts(), Contains("Bea"));
  Reply("removeFriend", "{'friend_id':'f1'}");
  Step();
  EXPECT_THAT(screen.Texts(), Not(Contains("Bea")));
  EXPECT_THAT(screen.Texts(), Contains("Cy"));
}

// All six friends are at the same room, so the game alone decides who gets a button. A and C name
// the barred games and E's 'holdem' can be watched, so of the codes '1', 4 and 0 just one may add
// the second button. The codes come both as text and as numbers.
TEST_F(Social, NeitherSitAndGoNorPrivateTablesCanBeWatched) {
  // The friend list names the game; a status push gives its code.
  const QString atTable = ",'room':'55','game_id':3,'big_blind':200,'game_name':";
  HaveFriends({Friend("a", "A", atTable + "'sit-and-go'"), Friend("b", "B", atTable + "'1'"),
               Friend("c", "C", atTable + "'private'"), Friend("d", "D", atTable + "4"),
               Friend("e", "E", atTable + "'holdem'"), Friend("f", "F", atTable + "0")});
  OpenMenu();
  Tap("friends");
  EXPECT_EQ(Visible("spectate"), 2);
}

// The overlay goes up with the tap and waits for the answer to entergame. A refusal brings no
// table to load, so it has to lower the overlay itself, or the menu would stay covered.
TEST_F(Social, ARefusedWatchTakesTheOverlayDown) {
  HaveFriends(
      {Friend("a", "Ann", ",'room':'55','game_id':3,'big_blind':200,'game_name':'holdem'")});
  OpenMenu();
  Tap("friends");
  screen.Tap("spectate");
  EXPECT_THAT(TakeRequests(),
              ElementsAre(Json("{'event':'entergame','data':{'room':'55','game_id':3}}")));
  EXPECT_TRUE(Overlaid());
  Refuse("entergame", "tableNotFound");
  EXPECT_FALSE(Overlaid());
}

// The entry gives the big blind alone; the small one is shown as half of it, so 200 reads
// $100/$200. Ben overrides the default isOnline and so reads as offline.
TEST_F(Social, AFriendAtATableShowsItsBlinds) {
  HaveFriends({Friend("a", "Ann", ",'room':'55','game_id':3,'big_blind':200,'game_name':'holdem'"),
               Friend("b", "Ben", ",'isOnline':0")});
  Constants::tableType = Constants::TableType::holdem;
  OpenMenu();
  Tap("friends");
  EXPECT_THAT(screen.Texts(), Contains("At a table $100/$200"));
  EXPECT_THAT(screen.Texts(), Contains("Offline"));
}

TEST_F(Social, AnUnansweredFriendRequestIsDeclinedOnceAfterTenSeconds) {
  OpenMenu();
  Reply("addFriend", "{'profile':{'uid':'z1','name':'Zed'}}");
  EXPECT_THAT(screen.Texts(), Contains("Zed \nsent you a friend request"));
  // Just short of the ten seconds nothing may be sent; the next second brings the total to 10.5
  // and passes the limit.
  Advance(9.5);
  EXPECT_THAT(TakeRequests(), IsEmpty());
  Advance(1);
  // Five more seconds pass before the requests are taken, so a second decline would turn up in the
  // same list and fail the match.
  Advance(5);
  EXPECT_THAT(TakeRequests(),
              ElementsAre(Json(
                  "{'event':'addFriendResponse','data':{'friend_id':'z1','type':'decline'}}")));
  EXPECT_THAT(screen.Texts(), Not(Contains("Zed \nsent you a friend request")));
}

TEST_F(Social, AFriendRequestShowsAboveAnOpenPopupAndCanBeAnswered) {
  OpenMenu();
  Tap("profile");
  Reply("viewProfile", "{'profile':{'uid':'me','name':'Ada'}}");
  Advance(1);
  // Clears what opening the profile sent, so that the answer to the friend request stands alone
  // below.
  TakeRequests();
  Reply("addFriend", "{'profile':{'uid':'z1','name':'Zed'}}");
  Tap("accept");
  EXPECT_THAT(
      TakeRequests(),
      ElementsAre(Json("{'event':'addFriendResponse','data':{'friend_id':'z1','type':'accept'}}")));
  auto* prompt = FindInScene<FriendRequestResponder>();
  ASSERT_NE(prompt, nullptr);
  // The frame hangs on the prompt itself and not on the popups' parent, and answering leaves the
  // profile open beneath.
  EXPECT_EQ(prompt->frame->parentItem(), prompt);
  EXPECT_NE(FindIn<ProfileHandler>(Game().popupParent), nullptr);
}

TEST_F(Social, AnInvitationToAPrivateTableReplacesTheOpenPopupsAndJoinsByItsCode) {
  // This stored 0 is what makes 'cardbar' false in the join request at the end.
  Stored().SetInt(Constants::HAND_STRENGTH, 0);
  OpenMenu();
  Tap("weeklybonus");
  // The room number serves as the code of the private table: 314159 here comes back as 'code' in
  // enterprivategame. A big blind of 1000 shows as $500/$1K.
  Reply("inviteFriend",
        "{'profile':{'uid':'a','name':'Ann'},'room':314159,'game_id':9,'big_blind':1000,'game_name'"
        ":'private'}");
  Step();
  // The weekly bonus popup is gone from the list, so the invitation takes its place and does not
  // stack on it.
  EXPECT_THAT(screen.OpenPopups(), ElementsAre("Friend/InviteFriendResponserPanel"));
  EXPECT_THAT(screen.Texts(), Contains("Ann\ninvited you to play at a $500/$1K table"));
  Tap("acceptinvite");
  EXPECT_THAT(
      TakeRequests(),
      ElementsAre(Json("{'event':'enterprivategame','data':{'code':314159,'cardbar':false}}")));
  EXPECT_THAT(screen.OpenPopups(), IsEmpty());
}

TEST_F(Social, AClaimedChallengeShowsTheNewBalanceOnTheMenu) {
  OpenMenu();
  Tap("challenges");
  // Left without its closing brace, so that the same challenge can be sent with status 1 before
  // the claim and with status 2 after it.
  const QString entry =
      "{'id':7,'title':'Play','count':5,'values':5,'reward_type':'coins','reward':'5000',";
  // The entry with the key 'final' is not counted among the challenges: two entries come, yet the
  // total reads 1.
  Reply("challanges", "{'info':[" + entry + "'status':1},{'id':8,'key':'final','status':0}]}");
  EXPECT_THAT(screen.Texts(), Contains("0 out of 1"));
  TakeRequests();
  Tap("claimchallenge");
  EXPECT_THAT(TakeRequests(),
              ElementsAre(Json("{'event':'challanges_collect_reward','data':{'id':7}}")));
  // The claimed challenge comes back with status 2, which lifts the count to 1 out of 1, and
  // update_coins is the new total, not the amount won: 99000 shows as $99K.
  Reply("challanges_collect_reward",
        "{'info':" + entry + "'status':2},'update_coins':'99000','gems':'7'}");
  Advance(2);
  EXPECT_THAT(screen.Texts(), Contains("$99K"));
  EXPECT_THAT(screen.Texts(), Contains("1 out of 1"));
  EXPECT_TRUE(FindIn<ui::Button>(Game().popupParent) != nullptr);
  // No reply has changed the final entry's status from 0. Its button becomes usable because the
  // one counted challenge has been collected.
  const auto controls = screen.Controls();
  EXPECT_TRUE(std::ranges::any_of(controls, [](const ui::Control* control) {
    return control->objectName() == "claimfinal" && control->interactable();
  }));
}

// The same list comes twice while the popup is open. The rows and the total must both start over,
// or the title would show twice and the total would read 2.
TEST_F(Social, ASecondListOfChallengesReplacesTheFirst) {
  OpenMenu();
  Tap("challenges");
  const QString list = "{'info':[{'id':1,'title':'Win','count':2,'values':0,'status':0}]}";
  Reply("challanges", list);
  Reply("challanges", list);
  EXPECT_EQ(screen.Texts().count("Win"), 1);
  EXPECT_THAT(screen.Texts(), Contains("0 out of 1"));
}

TEST_F(Social, AListThatRepeatsOrRunsOnShowsEachChallengeOnceAndADaysWorth) {
  OpenMenu();
  Tap("challenges");
  const QString win = "{'id':1,'title':'Win','count':2,'values':0,'status':0}";
  // Here the repeat is inside one list: two entries with the id 1 make one row and count once.
  Reply("challanges", "{'info':[" + win + ',' + win + "]}");
  Reply("challanges", "{'info':[" + win + "]}");
  EXPECT_EQ(screen.Texts().count("Win"), 1);
  EXPECT_THAT(screen.Texts(), Contains("0 out of 1"));

  QStringList many;
  // These ids all differ, so dropping repeats does not shorten the list; the cap of 50 does.
  for (int id = 1; id <= 5000; ++id) many.append(QString("{'id':%1,'title':'Play'}").arg(id));
  Reply("challanges", "{'info':[" + many.join(',') + "]}");
  EXPECT_THAT(screen.Texts(), Contains("0 out of 50"));
}

// One step after it opens, the ten-second countdown already reads 9. The notice lies over the
// challenges popup, hence two open popups, and after 10.5 seconds it closes alone and leaves the
// other one.
TEST_F(Social, TheChallengeNoticeCountsDownOverAnOpenPopupAndEndsByItself) {
  OpenMenu();
  Tap("challenges");
  Reply("challanges_notification", "{'info':{'id':3,'title':'Win 3 hands'}}");
  Step();
  EXPECT_THAT(screen.Texts(), Contains("Win 3 hands"));
  EXPECT_THAT(screen.Texts(), Contains("Closes in 9 secs"));
  EXPECT_EQ(screen.OpenPopups().size(), 2);
  Advance(10.5);
  EXPECT_THAT(screen.Texts(), Not(Contains("Win 3 hands")));
  EXPECT_EQ(screen.OpenPopups().size(), 1);
}

TEST_F(Social, StatisticsOfAProfile) {
  OpenMenu();
  Tap("profile");
  // Counts come as text or as numbers, and best_card is an array written inside a string. The
  // sit-and-go block is left out, and the omaha and luckyseven blocks lack a best hand.
  Reply("viewProfile",
        "{'profile':{'uid':'me','name':'Ada','holdem':{'totalgames':'9','totalgameswin':'7',"
        "'biggestwinningpot':'12345','best_card':'[20,33,50]','best_card_rank':'hand_rank_3'},"
        "'omaha':{'totalgames':4,'totalgameswin':0},'luckyseven':{'totalgames':'3','totalgameswin':"
        "'0'}}}");
  Advance(1);
  auto* profile = FindIn<ProfileHandler>(Game().popupParent);
  ASSERT_NE(profile, nullptr);
  // 7 wins in 9 games are 77.78 percent: the label rounds to 78% while the slider keeps the
  // fraction. The pot of 12345 shows as $12.34K, its last digit dropped.
  EXPECT_EQ(profile->holdem_container->winningPerctText->Text(), "78%");
  EXPECT_NEAR(profile->holdem_container->winningSlider->value(), 77.78, 0.01);
  EXPECT_EQ(profile->holdem_container->biggestPotWonText->Text(), "$12.34K");
  EXPECT_EQ(profile->holdem_container->bestWinningHand->Text(), "Three of a Kind");
  const auto& cards = profile->holdem_container->winningCardImage;
  // Three cards in best_card show three images; the rest stay hidden.
  EXPECT_EQ(std::ranges::count_if(cards, [](CardUI* card) { return card->isVisible(); }), 3);
  // No win in 4 games is a real 0%, while a game with no statistics shows a dash and 0 hands.
  EXPECT_EQ(profile->omaha_container->winningPerctText->Text(), "0%");
  EXPECT_EQ(profile->sitngo_container->winningPerctText->Text(), "-");
  EXPECT_EQ(profile->sitngo_container->handsPlayedText->Text(), "0");
  EXPECT_EQ(profile->lucky7_container->bestWinningHand->Text(), "-");
}

TEST_F(Social, TheLevelPanelShowsTheLevelsAroundThePlayers) {
  struct Case {
    int level;
    std::array<int, 3> levels;
    std::array<bool, 3> coming;
    int fullBars;
    int animatedBar;
  };
  // `coming` marks the levels above the player's own, and the full bars run up to the player's
  // place in the window: level 12 is second in 11, 12, 13, so two bars are full and the second is
  // animated.
  for (const Case& c : {Case{3, {3, 4, 5}, {false, true, true}, 1, 1},
                        Case{12, {11, 12, 13}, {false, false, true}, 2, 2},
                        Case{15, {13, 14, 15}, {false, false, false}, 3, 3}}) {
    const LevelPanelLayout layout = LayoutLevelPanel(c.level);
    EXPECT_EQ(layout.levels, c.levels) << c.level;
    EXPECT_EQ(layout.coming, c.coming) << c.level;
    EXPECT_EQ(layout.fullBars, c.fullBars) << c.level;
    EXPECT_EQ(layout.animatedBar, c.animatedBar) << c.level;
  }
}

TEST_F(Social, ABoardListsTheLocalPlayerOnceAndAfterEveryGap) {
  Player me;
  me.uid = "me";
  const auto ranks = [](const Board& board) {
    QList<int> ranks;
    for (const JsonValue& row : board.rows) ranks << INT_ParseAndGetValue(row, "rank");
    return ranks;
  };
  const auto entry = [](int rank, const char* uid = "x") {
    return Json(QString("{'uid':'%1','rank':%2}").arg(uid).arg(rank));
  };

  // The null entry is a gap, where the local player is put in with rank 999. Ranks 1 to 3 have
  // fixed places and do not appear in the rows, so 4 and 999 are left.
  Board board = BuildBoard({entry(1), entry(2), entry(3), entry(4), JsonValue()}, me);
  EXPECT_EQ(ranks(board), (QList<int>{4, 999}));
  EXPECT_FALSE(board.snapTarget->fixedPlace);

  // The gap gives one 999 before rank 5, and the list ends with the player again.
  board = BuildBoard({entry(1), JsonValue(), entry(5)}, me);
  EXPECT_EQ(ranks(board), (QList<int>{999, 5, 999}));

  // A player already on the board keeps the real rank: the second own entry is dropped and no 999
  // is added.
  board = BuildBoard({entry(1), entry(2), entry(6, "me"), entry(7, "me")}, me);
  EXPECT_EQ(ranks(board), (QList<int>{6}));

  // Ranks 1 and 2 alone give a fixed place to snap to, and an empty board gives no target at all,
  // so callers have to check for one before they use it.
  board = BuildBoard({entry(1), entry(2)}, me);
  EXPECT_TRUE(board.snapTarget->fixedPlace);
  EXPECT_EQ(board.snapTarget->index, 1);
  EXPECT_FALSE(BuildBoard({}, me).snapTarget);
  EXPECT_EQ(RankText(998), "998");
  EXPECT_EQ(RankText(1000), "999+");
}

TEST_F(Social, TheBoardsAreFetchedOncePerRun) {
  OpenMenu();
  Tap("leaderboard");
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'leaderboard','data':{}}")));
  // The other board holds a single null entry, which must not keep Ann from being shown.
  Reply("leaderboard", "{'coins':[{'uid':'a','name':'Ann','coins':5000,'rank':1}],'exps':[null]}");
  EXPECT_THAT(screen.Texts(), Contains("Ann"));
  Tap("close");
  Tap("leaderboard");
  // The reply is kept after the popup closes, so opening it again shows Ann without a second
  // request.
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_THAT(screen.Texts(), Contains("Ann"));
}

TEST_F(Social, ARedeemedCodeIsSentWithoutItsQuotes) {
  // The rewards are served out of order, level 10 before level 1.
  ServeListing("/referRewards",
               Json("{'data':[{'id':3,'level':10,'reward':9},{'id':1,'level':1,'reward':5}]}"));
  Configuration().userReferralCodeMinimumGames = "0";
  Configuration().userReferralChips = "10000";
  LocalPlayer().referralCode = "null";
  OpenMenu();
  Tap("referafriend");
  Advance(1);
  // With nothing typed the tap shows a hint and sends no request.
  Tap("redeem");
  EXPECT_THAT(screen.Texts(), Contains("Not Empty"));
  EXPECT_THAT(TakeRequests(), IsEmpty());
  screen.Type("referralcode", "\"QM00002\"");
  Tap("redeem");
  EXPECT_THAT(TakeRequests(),
              ElementsAre(Json("{'event':'referral_code','data':{'referral_code':'QM00002'}}")));
  // The reply gives the new total of 60000 but not the gift, so the 10K in the message comes from
  // userReferralChips.
  Reply("referral_code", "{'mainchips':'60000','gems':'3'}");
  Advance(0.5);
  EXPECT_THAT(screen.Texts(), Contains("10K added successfully!"));
  EXPECT_THAT(screen.Texts(), Contains("You have redeemed a friend's code."));
  EXPECT_EQ(LocalPlayer().referralCode, "sdcajsc");
  EXPECT_EQ(LocalPlayer().mainchips, "60000");
}

TEST_F(Social, ARefusedCodeSaysWhyOnceAndTheCodeCanBeTriedAgain) {
  ServeListing("/referRewards", Json("{'data':[{'id':1,'level':1,'reward':5}]}"));
  Configuration().userReferralCodeMinimumGames = "0";
  LocalPlayer().referralCode = "null";
  OpenMenu();
  Tap("referafriend");
  Advance(1);
  // Typed once before the loop: each refusal has to leave the code in its field, as the next tap
  // sends it again.
  screen.Type("referralcode", "QM00002");
  for (const auto& [code, sentence] :
       {std::pair{"lowPlayedGames", "Play a few more games before you redeem a friend's code."},
        {"sameCode", "You cannot redeem your own code."},
        {"invalidCode", "That code does not exist. Check it and try again."}}) {
    Tap("redeem");
    // Exactly one request per tap shows that the button works again after the refusal before it.
    ASSERT_EQ(TakeRequests().size(), 1) << code;
    Refuse("referral_code", code);
    Step();
    EXPECT_EQ(screen.Texts().count(sentence), 1) << code;
    EXPECT_THAT(screen.Texts(), Not(Contains(code)));
    Advance(2.5);
  }
}

}  // namespace
}  // namespace quellmoor
