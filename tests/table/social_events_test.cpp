/*
 * Plays the social events that reach a seated player, such as friend changes, chat, gifts, dealer
 * tips and a new level, and checks both the scene and the shared data behind it. Friends and gifts
 * live in the registry and balances in the local player, so the tests set or read them there.
 * Where a reply brings a balance, that value replaces the local one. Effects that last a while are
 * checked by advancing the time past their end.
 */
#include "social/friends/friend_request_responder.h"
#include "table_test.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// Seated at seat 4 of nine beside "bo" at seat 0, with the small blind at 50.
class TableTalk : public TableTest {
 protected:
  TableTalk() {
    const QString gamers =
        "{'uid':'me','username':'me','seat':4,'coins':'5000'},"
        "{'uid':'bo','username':'bo','seat':0,'coins':'5000'}";
    Enter(Look(9, gamers), "entergame", "{'unseat':true}");
    Step();
  }

  // Keeps the list's own order, which the comparisons rely on.
  QStringList FriendUids() {
    QStringList uids;
    for (const auto& [uid, profile] : Registry().friendsList) uids << uid;
    return uids;
  }

  bool Thanking() { return Table().elements->dealerTipMessageGO->isVisible(); }
};

TEST_F(TableTalk, FriendEventsReachTheSharedFriendList) {
  Reply("viewFriends", "{'viewFriends':[{'uid':'ann','isOnline':1},{'uid':'cy','isOnline':0}]}");
  Settle();
  EXPECT_EQ(FriendUids(), QStringList({"ann", "cy"}));
  EXPECT_EQ(Registry().onlineFriendsCount, 1);

  // A refused list says nothing about the friends: the ones known stay.
  Refuse("viewFriends", "500");
  Settle();
  TakeWarnings();
  EXPECT_EQ(FriendUids(), QStringList({"ann", "cy"}));

  Reply("friend_status", "{'uid':'cy','isOnline':1,'room':'5'}");
  Settle();
  EXPECT_EQ(Registry().onlineFriendsCount, 2);

  // One Settle plays both queued replies. The newcomer is online and so was the removed friend, so
  // the count goes 2 + 1 - 1 = 2.
  Reply("addFriendResponse", "{'type':'accept','uid':'dee','username':'dee','isOnline':1}");
  Reply("removeFriend", "{'friend_id':'ann'}");
  Settle();
  EXPECT_EQ(FriendUids(), QStringList({"cy", "dee"}));
  EXPECT_EQ(Registry().onlineFriendsCount, 2);

  Reply("addFriend", "{'profile':{'uid':'eve','name':'Eve'}}");
  Settle();
  auto* prompt = FindInScene<FriendRequestResponder>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->isVisible());
  EXPECT_TRUE(prompt->msgText->Text().startsWith("Eve"));
}

TEST_F(TableTalk, TypedChatIsShownAsItCameAndStaysInsideItsBubble) {
  // Tags and an entity that a rich text label would interpret must appear here character for
  // character.
  const QString tags = "<b>mine</b> <sprite=0> &amp;";
  // 240 letters without a space give word wrapping no place to break.
  const QString longLine = QString("w").repeated(240);
  for (const QString& line : {tags, longLine}) {
    Reply("say", QString("{'uid':'bo','msg':'%1'}").arg(line));
    Settle();
    PlayerController& seat = Seat(0);
    QQuickItem* bubble =
        seat.leftChatBubble->isVisible() ? seat.leftChatBubble : seat.rightChatBubble;
    ui::Label* text = bubble == seat.leftChatBubble ? seat.leftChatText : seat.rightChatText;
    EXPECT_EQ(text->Text(), line);
    EXPECT_EQ(text->body->property("textFormat").toInt(), Qt::PlainText);
    // The content size is measured before the item's scale is applied, so it is multiplied by the
    // scale to get the size that is drawn.
    const double drawnWidth = text->body->property("contentWidth").toDouble() * text->body->scale();
    const double drawnHeight =
        text->body->property("contentHeight").toDouble() * text->body->scale();
    EXPECT_LE(drawnWidth, text->width() + 1) << line.toStdString();
    EXPECT_LE(drawnHeight, text->height() + 1) << line.toStdString();
    // Text that fits its label may still stick out of the bubble, so the label's rectangle is also
    // checked in the bubble's coordinates.
    const QRectF inBubble =
        text->mapRectToItem(bubble, QRectF(0, 0, text->width(), text->height()));
    EXPECT_TRUE(QRectF(0, 0, bubble->width(), bubble->height()).contains(inBubble))
        << line.toStdString();
  }
}

TEST_F(TableTalk, OwnChatHidesTheChatButtonForAWhile) {
  ASSERT_TRUE(Table().chatBtn->isVisible());
  Reply("say", "{'uid':'me','msg':'hello'}");
  Settle();
  EXPECT_FALSE(Table().chatBtn->isVisible());
  Advance(5.1);
  EXPECT_TRUE(Table().chatBtn->isVisible());
}

TEST_F(TableTalk, AGiftFliesToItsReceiverAndTheSendersBalanceIsTheServers) {
  LocalPlayer().mainchips = "9000";
  Registry().giftsDic = {{"3", "Gifts/coffee", 250}};
  Reply("send_gift", "{'uid':'me','to':'bo','id':'3','mainchips':'8750'}");
  Settle();
  EXPECT_EQ(LocalPlayer().mainchips, "8750");
  Advance(1.5);
  EXPECT_EQ(Seat(0).giftTransform->childItems().size(), 1);

  // A receiver who is not seated here: no gift is left lying on the table.
  const auto lying = [this] { return Table().felt->chipParent->childItems().size(); };
  // The count is compared with its earlier value, so items that already lie there do not matter.
  const auto before = lying();
  Reply("send_gift", "{'uid':'me','to':'zed','id':'3','mainchips':'8500'}");
  Settle();
  Advance(1.5);
  EXPECT_EQ(LocalPlayer().mainchips, "8500");
  EXPECT_EQ(lying(), before);
}

TEST_F(TableTalk, TheGiftPanelSendsAGiftThatThePlayersChipsCover) {
  // The gifts are set before the scene is opened again, so the new table starts with them known.
  Registry().giftsDic = {{"3", "Gifts/coffee", 1500}, {"4", "Gifts/teddy", 400}};
  OpenScene(Constants::GAME_SCENE);
  Step();
  Enter(Look(9, Gamer("me", 4) + ',' + Gamer("bo", 0)), "entergame", "{'unseat':true}");
  Step();
  TakeRequests();

  // One chip short of the gift for 1500 but enough for the one for 400, so the refusal shows that
  // the price of the tapped gift counts.
  LocalPlayer().mainchips = "1499";
  screen.Tap("send-gift");
  Step();
  // The bar comes from the join and marks the end of a label, so the price must be the last thing
  // in it.
  EXPECT_THAT(screen.Texts().join('|').toStdString(), testing::HasSubstr(" $1.5K|"));
  screen.Tap("gift");
  Step();
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_TRUE(Table().elements->giftsPanel->isVisible());

  LocalPlayer().mainchips = "1500";
  screen.Tap("gift");
  Step();
  EXPECT_THAT(TakeRequests(),
              testing::ElementsAre(Json("{'event':'send_gift','data':{'to':'bo','id':'3'}}")));
  EXPECT_FALSE(Table().elements->giftsPanel->isVisible());
}

// Both replies are queued together, yet the second thanks waits for the first. The one for "me" is
// gone by 5.1 s, the one for "bo" is up by 6.1 s and gone by 12.2 s.
TEST_F(TableTalk, TipsAreThankedOneAtATimeInTheOrderTheyCame) {
  LocalPlayer().mainchips = "9000";
  Reply("dealertip", "{'profile':{'uid':'me'},'mainchips':'8900'}");
  Reply("dealertip", "{'profile':{'uid':'bo'}}");
  Settle();
  EXPECT_EQ(LocalPlayer().mainchips, "8900");
  EXPECT_TRUE(Thanking());
  EXPECT_TRUE(Table().elements->dealerTipMessageText->Text().endsWith("me"));

  Advance(5.1);
  EXPECT_FALSE(Thanking());
  Advance(1);
  EXPECT_TRUE(Thanking());
  EXPECT_TRUE(Table().elements->dealerTipMessageText->Text().endsWith("bo"));
  Advance(6.1);
  EXPECT_FALSE(Thanking());
  EXPECT_TRUE(Table().elements->pickDealerTip);
}

TEST_F(TableTalk, ATipBelowTheSmallBlindIsRefusedHere) {
  TakeRequests();
  // The small blind of 50 is the least tip: 49 is stopped with a message and no request, while
  // exactly 50 passes.
  LocalPlayer().mainchips = "49";
  Table().networkController->OnUIClick("dealertip");
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_THAT(screen.Texts(), Contains(GetLocalisedString("insufficient_chips")));

  LocalPlayer().mainchips = "50";
  Table().networkController->OnUIClick("dealertip");
  const auto sent = TakeRequests();
  // This check is fatal because the next line indexes the list.
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(STRING_ParseAndGetValue(sent[0], "event"), "dealertip");
}

TEST_F(TableTalk, ALevelReachedAtTheTableTakesTheServersBalances) {
  Reply("levelComplete", "{'mainchips':'12000','gems':'40'}");
  Settle();
  EXPECT_EQ(LocalPlayer().mainchips, "12000");
  EXPECT_EQ(LocalPlayer().gems, "40");
}

}  // namespace
}  // namespace quellmoor
