/*
 * Checks when the table takes replies from the queue and how long each keeps the next one waiting.
 * Ordinary replies take one frame, a player's action half a second, and the end of a hand as long
 * as its reveal and payouts last. The tests put replies straight into the shared queue and step
 * the clock, reading progress from what is still waiting. The second fixture adds a finished hand,
 * whose payout is followed moment by moment until the gate opens again.
 */
#include "table_test.h"

namespace quellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pacing : public TableTest {
 protected:
  // Only adds to the queue and lets no time pass, so several replies can wait together. The
  // response is JSON text and need not be an object.
  void Queue(const QString& event, const QString& response = "{}",
             const QString& status = "success") {
    Network().gameResponseQueue.push_back(ReplyEnvelope(
        Json("{'event':'" + event + "','status':'" + status + "','response':" + response + "}")));
  }

  /// Steps until the table takes a reply, and gives the frames that took.
  int FramesUntilTaken() {
    const size_t waiting = Network().gameResponseQueue.size();
    // The limit turns a gate that stays shut into a test failure instead of an endless loop.
    for (int frames = 1; frames < 1000; ++frames) {
      Step();
      if (Network().gameResponseQueue.size() < waiting) return frames;
    }
    ADD_FAILURE() << "no reply was taken";
    return 0;
  }

  QStringList Events() const {
    QStringList events;
    for (const ReplyEnvelope& reply : Network().gameResponseQueue) events << reply.event;
    return events;
  }
};

TEST_F(Pacing, RepliesQueuedBeforeTheTablePlayInOrderOneAFrame) {
  // Queued while the gate is closed, as behind a menu that is loading the table.
  Network().canReadResponses = false;
  Queue("entergame",
        "{'profile':{'uid':'me'},'look':" + Look(5, Gamer("bo", 1)) + ",'cmds':{'takeseat':true}}");
  Queue("takeseat", "{'where':3,'profile':" + Gamer("cy", 3) + ",'look':{'viewers_count':2}}");
  // The fields of a cmd reply stand beside the event name, so it is built here instead of through
  // Queue.
  Network().gameResponseQueue.push_back(ReplyEnvelope(
      Json("{'event':'cmd','status':'success','takeseat':true,'inapppurchase':true}")));
  Engine::instance().LoadScene(Constants::GAME_SCENE);

  // The scene is made at the end of a frame and starts on the next, which opens the gate; from
  // then on the table takes one reply a frame.
  ASSERT_THAT(Events(), ElementsAre("entergame", "takeseat", "cmd"));
  EXPECT_EQ(FramesUntilTaken(), 3);
  EXPECT_EQ(Events(), QStringList({"takeseat", "cmd"}));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(FramesUntilTaken(), 1) << i;
  // The list has a place for each of the five seats, taken or not.
  EXPECT_EQ(Table().playersList.size(), 5);
  EXPECT_EQ(Seat(1).player->uid, "bo");
  EXPECT_EQ(Seat(3).player->uid, "cy");
  EXPECT_TRUE(Table().inAppBtn->isVisible());
}

TEST_F(Pacing, EveryReplyTakesAFrameOfItsOwnAndAnActionHalfASecond) {
  SitInAHand();
  Queue("countdown", "{'seat':-1}");
  Queue("unknown_event");
  Queue("bet", "{'uid':'bo'}");
  Queue("luckyseven_winner");
  Queue("fold", "{'uid':'bo','prompt':{}}");
  Queue("call", "{'uid':'me','pot':'300','call':'100','chips':'4900'}");
  Queue("check", "{'uid':'me'}", "error");
  Queue("countdown", "{'seat':0}");

  // The first four open the gate at once, and yet each waits for the next frame.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(FramesUntilTaken(), 1) << i;
  EXPECT_EQ(Table().elements->gameStartText->Text(), "Game starting shortly...");
  EXPECT_THAT(TakeWarnings(), IsEmpty());

  // After an action, shown or refused, the next reply waits for half a second.
  for (int i = 0; i < 3; ++i) {
    const int frames = FramesUntilTaken();
    // The waits measured are after the fold, after the call and after the refused check. Two
    // frames of slack allow for the frame that takes the reply and for rounding to whole frames.
    EXPECT_GE(frames * kFrame, 0.5) << i;
    EXPECT_LE(frames * kFrame, 0.5 + 2 * kFrame) << i;
  }
  EXPECT_TRUE(Table().elements->gameStartText->Text().isEmpty());
  // The refused check held the queue up but left the player's state at call.
  EXPECT_EQ(Seat(4).potHandler->potStates, PotHandler::PotStates::call);
}

TEST_F(Pacing, AHandlerThatThrowsOrAnUnknownEventIsReportedAndTheNextReplyIsPlayed) {
  QStringList reports;
  Services().ReportTo([&reports](const QString& line) { reports << line; });
  SitInAHand();
  Queue("no_such_event");
  Queue("card_bar",
        "{'uid':'me','bar':40,'card_status':'nothing','user_cards':[],'need_cards':[]}");
  Queue("countdown", "{'seat':-1}");
  // A handler that fails must not keep the gate shut: the countdown behind it is taken on the very
  // next frame.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FramesUntilTaken(), 1) << i;
  EXPECT_EQ(Table().elements->gameStartText->Text(), "Game starting shortly...");
  const auto reported = [&reports](const QString& part) {
    return std::ranges::any_of(reports,
                               [&part](const QString& line) { return line.contains(part); });
  };
  // The report has to name the event that failed.
  EXPECT_TRUE(reported("card_bar")) << reports.join('\n').toStdString();
}

/// Two players in one main pot; "me" wins 900 with a pair of aces.
class Showdown : public Pacing {
 protected:
  Showdown() {
    SitInAHand();
    Reply("deal", "{'deals':[[4,[30,62]],[0,[0,0]],[-1,[17,36,61]]]}");
    Reply("call", "{'uid':'bo','pot':'900','call':'450','chips':'4550'}");
    Settle();
    // Equal to the amount paid out, so the payout must bring the table pot to exactly zero.
    Table().tablePot = 900;
  }

  // "bo" wins nothing but is listed with cards, which is what turns his face-down hand over. The
  // coins are the stacks after the payout.
  static constexpr const char* kOnePot = R"([{'pot':'900','msg':'mainpot','players':[
      {'uid':'bo','prize':0,'rank':'','cards':[45,43],'rankCards':[],'coins':'4550'},
      {'uid':'me','prize':900,'rank':'onepair','cards':[30,62],'rankCards':[30,62,61],
       'coins':'5900'}]}])";

  QQuickItem* PotMarker() {
    // The newest child comes last, so this is the marker added most recently.
    const QList<QQuickItem*> markers = Table().elements->popupParent->childItems();
    return markers.isEmpty() ? nullptr : markers.last();
  }
};

TEST_F(Showdown, RevealsPaysAndOpensTheGateTwoSecondsAfterTheLastPot) {
  Queue("gameover", kOnePot);
  Queue("startsoon", "{'room':{'gamers':[]}}");
  ASSERT_EQ(FramesUntilTaken(), 1);
  EXPECT_EQ(Game().gameStates, GameStates::NOTPLAYING);

  // Half a second of calm, then one seat after the other opens its cards, half a second apart.
  Advance(0.9);
  // 0.9 seconds in, the calm is over but the first seat opens only at 1.0.
  EXPECT_EQ(Seat(0).localCardsList[0]->cardNumber(), 0);
  Advance(0.2);
  EXPECT_EQ(Seat(0).localCardsList[0]->cardNumber(), 45);
  EXPECT_FALSE(Table().elements->winningHandGO->isVisible());

  // The pot is paid half a second after the reveal: banner, marker, sound.
  Advance(0.9);
  EXPECT_FALSE(Table().elements->winningHandGO->isVisible());
  audio->played.clear();
  Advance(0.2);
  EXPECT_TRUE(Table().elements->winningHandGO->isVisible());
  EXPECT_FALSE(Table().elements->potGO->isVisible());
  EXPECT_EQ(Table().tablePot, 0);
  EXPECT_THAT(audio->played, testing::Contains("winner"));
  ASSERT_NE(PotMarker(), nullptr);
  EXPECT_THAT(screen.Texts(), testing::Contains("Main pot"));
  EXPECT_EQ(Seat(4).player->coins, "5900");

  // The marker has landed two seconds later; the gate opens two seconds after that.
  Advance(2.1);
  EXPECT_EQ(Events(), QStringList{"startsoon"});
  // The pot is paid 2.0 seconds after the reply is taken, its marker lands at 4.0 and the gate
  // opens at 6.0. The checks stand just before and just after that moment.
  Advance(1.7);
  EXPECT_EQ(Events(), QStringList{"startsoon"});
  Advance(0.3);
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Showdown, TheTableClearsThreeSecondsAfterThePayout) {
  Queue("gameover", kOnePot);
  FramesUntilTaken();
  // 4.0 is 0.5 of calm, 1 of reveal and 2.5 for the one pot. The table clears at 7.0, a second
  // after the gate has opened.
  Advance(4.0 + 2.9);
  EXPECT_EQ(Seat(4).localCardsList.size(), 2);
  Advance(0.2);
  EXPECT_THAT(Seat(4).localCardsList, IsEmpty());
  EXPECT_FALSE(Table().elements->winningHandGO->isVisible());
}

TEST_F(Showdown, ASidePotIsPaidBeforeTheMainPotAndAReturnedPotHasNoBanner) {
  Queue("gameover", R"([
      {'pot':'600','msg':'mainpot','players':[{'uid':'bo','prize':600,'rank':'flush','cards':[45,43]}]},
      {'pot':'200','msg':'sidepot','players':[{'uid':'me','prize':200,'rank':'highcard','cards':[30,62]}]},
      {'pot':'100','msg':'returnpot','players':[{'uid':'me','prize':0,'cards':[30,62]}]}])");
  // 600 + 200 + 100, the three pots together.
  Table().tablePot = 900;
  FramesUntilTaken();
  // The list is paid from its end: the returned pot about 2.0 seconds in, the side pot at 4.5 and
  // the main pot at 7.0. Each look comes 0.1 seconds after a payout.
  Advance(0.5 + 1 + 0.6);
  EXPECT_THAT(screen.Texts(), testing::Contains("Returned"));
  EXPECT_FALSE(Table().elements->winningHandGO->isVisible());
  Advance(2.5);
  EXPECT_THAT(screen.Texts(), testing::Contains("Side pot"));
  EXPECT_TRUE(Table().elements->winningHandGO->isVisible());
  Advance(2.5);
  EXPECT_THAT(screen.Texts(), testing::Contains("Main pot"));
  EXPECT_EQ(Table().tablePot, 0);
}

TEST_F(Showdown, NoMorePotsArePaidThanATableCanHave) {
  QStringList pots;
  for (int i = 0; i < 5000; ++i) pots.append("{'pot':'0','msg':'sidepot','players':[]}");
  Queue("gameover", '[' + pots.join(',') + ']');
  Queue("countdown", "{'seat':-1}");
  FramesUntilTaken();
  // At 2.5 seconds a pot, all 5000 would keep the gate shut for hours; by this time at most ten
  // can have been paid. Without players there is no reveal to add.
  Advance(0.5 + 10 * 2.5 + 2 + 0.2);
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Showdown, TheGateOpensAfterEveryGameOverWhateverItHolds) {
  const struct {
    const char* response;
    const char* status;
    double seconds;  // until the gate opens
  } cases[] = {
      {"[]", "success", 0.5 + 2},
      {"{}", "success", 0.5 + 2},
      {"'nothing'", "success", 0.5 + 2},
      {"[{'pot':'900','msg':'mainpot'}]", "success", 0.5 + 2.5 + 2},
      {"[{'pot':'900','msg':'mainpot','players':[]}]", "success", 0.5 + 2.5 + 2},
      {"[{'pot':'900','msg':'mainpot','players':[{'uid':'me','prize':900,'rank':'aces'}]}]",
       "success", 0.5 + 1 + 2.5 + 2},
      {"[{'pot':'lots','msg':'mainpot','players':[{'uid':'me','prize':'lots'}]}]", "success",
       0.5 + 1 + 2.5 + 2},
      {"[]", "error", 0.5 + 2},
  };
  for (const auto& [response, status, seconds] : cases) {
    Advance(1.5);  // for the reset after the last one
    // The game over before this one ended play, so the hand is set running again for the next
    // case.
    Game().gameStates = GameStates::PLAYING;
    Seat(4).player->isInGame = true;
    Queue("gameover", response, status);
    Queue("countdown", "{'seat':-1}");
    FramesUntilTaken();
    // Looks 0.2 seconds before the expected moment and again 0.2 after it, so opening early fails
    // as surely as opening late.
    Advance(seconds - 0.2);
    EXPECT_EQ(Events(), QStringList{"countdown"}) << response << status;
    Advance(0.4);
    EXPECT_THAT(Events(), IsEmpty()) << response << status;
    // Taken away so that complaints about one unreadable case do not count against the test.
    TakeWarnings();
  }
}

TEST_F(Showdown, AnUnreadablePotStillLetsTheOthersBePaid) {
  Queue("gameover", R"([
      {'pot':'300','msg':'mainpot','players':[{'uid':'bo','prize':300,'rank':'twopair'}]},
      {'pot':'-9223372036854775808','msg':'sidepot','players':[{'uid':'me','prize':'lots',
       'rank':'royal'}]},
      {'pot':'lots','msg':'returnpot','players':[{'uid':'me'}]}])");
  Table().tablePot = 300;
  FramesUntilTaken();
  // Three pots at 2.5 seconds each: the two unreadable ones keep their turns, and the main pot,
  // paid last, still empties the table pot.
  Advance(0.5 + 1 + 2.5 + 2.5 + 2.5);
  EXPECT_EQ(Table().tablePot, 0);
  EXPECT_TRUE(Table().elements->winningHandGO->isVisible());
  TakeWarnings();
}

}  // namespace
}  // namespace quellmoor
