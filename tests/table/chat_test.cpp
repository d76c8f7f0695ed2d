/*
 * Sends phrases, emotes and typed lines from the chat panel and plays what another seat says.
 * Sending goes through the panel, which closes once a message is on its way and stays open when
 * there was nothing to send. Receiving goes through the seat of the speaker, whose bubble shows
 * for a while and then hides.
 */
#include "table/chat/chat_manager.h"
#include "table_test.h"

namespace quellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Seated beside "bo", with two phrases in the listing and the chat panel open.
class Chat : public TableTest {
 protected:
  Chat() {
    Registry().chatList = {"chat_hello", "chat_bye"};
    OpenScene(Constants::GAME_SCENE);
    Step();
    Enter(Look(9, Gamer("me", 4) + ',' + Gamer("bo", 0)), "entergame", "{'unseat':true}");
    Step();
    screen.Tap("chat");
    Step();
    TakeRequests();
  }

  ChatManager& Panel() { return *Ref(FindInScene<ChatManager>()); }

  static JsonValue Said(const QString& msg) {
    return Json(QString("{'event':'say','data':{'msg':'%1'}}").arg(msg));
  }
};

TEST_F(Chat, APhraseOrAnEmoteSendsItsKeyAndClosesThePanel) {
  ASSERT_TRUE(Panel().isVisible());
  EXPECT_EQ(Panel().phraseParent->childItems().size(), 2);
  EXPECT_TRUE(screen.Texts().contains(GetLocalisedString("chat_bye")));
  // Picks the second phrase. What goes out is its key, not the translated text shown on the
  // button.
  screen.Tap("chatphrase#2");
  Step();
  EXPECT_THAT(TakeRequests(), ElementsAre(Said("chat_bye")));
  EXPECT_FALSE(Panel().isVisible());

  screen.Tap("chat");
  Step();
  screen.Tap("chatemote");
  Step();
  EXPECT_THAT(TakeRequests(), ElementsAre(Said(Game().emotes.front()->key)));
  EXPECT_FALSE(Panel().isVisible());
}

TEST_F(Chat, TypedTextIsSentWithoutQuotesAtItsEndsAndBlanksAreNot) {
  screen.Type("chatline", "   ");
  screen.Tap("chatsend");
  Step();
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_TRUE(Panel().isVisible());

  // The line typed is "all in\" with both quotes and the backslash; the field strips them from the
  // ends and keeps the blank in the middle.
  screen.Type("chatline", "\"all in\\\"");
  EXPECT_EQ(Panel().inputField->Text(), "all in");
  screen.Tap("chatsend");
  Step();
  EXPECT_THAT(TakeRequests(), ElementsAre(Said("all in")));
  EXPECT_EQ(Panel().inputField->Text(), "");
  EXPECT_FALSE(Panel().isVisible());
}

TEST_F(Chat, AnEmoteFromAnotherSeatPlaysInItsBubbleAndAnUnknownOneShowsNothing) {
  PlayerController& bo = Seat(0);
  Reply("say", "{'uid':'bo','msg':'" + Game().emotes.front()->key + "'}");
  Settle();
  // Either side may be used for this seat, so the visible one is taken. If neither shows, the
  // right one is taken and the next check fails.
  QQuickItem* bubble = bo.leftChatBubble->isVisible() ? bo.leftChatBubble : bo.rightChatBubble;
  EXPECT_TRUE(bubble->isVisible());
  EXPECT_EQ(bubble->childItems().size(), 3);  // the tail, the text and the emote
  Advance(3);
  EXPECT_FALSE(bubble->isVisible());

  Reply("say", "{'uid':'bo','msg':'emote_nobody_has'}");
  Settle();
  // One child fewer than before: the earlier emote is gone and the unknown key has added none.
  EXPECT_EQ(bubble->childItems().size(), 2);
}

}  // namespace
}  // namespace quellmoor
