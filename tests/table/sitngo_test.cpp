#include "table/sitngo/sitngo_winner_popup.h"
#include "table_test.h"

namespace quellmoor {
namespace {

using testing::ElementsAre;

/// A Sit-n-Go of five, big blind 100 at entry, with "me" seated at seat 2 and out of the hand.
class SitNGo : public TableTest {
 protected:
  SitNGo() {
    Enter(Look(5, Gamer("me", 2) + ',' + Gamer("bo", 0), "'name':'sit-and-go'"), "entergame",
          "{'unseat':false}");
    Step();
    TakeRequests();
  }

  void Timer(double seconds, qint64 current, qint64 upcoming) {
    Reply("sitandgo_timer", QString("{'timer':%1,'current_big_blind':%2,'upcoming_big_blind':%3}")
                                .arg(seconds)
                                .arg(current)
                                .arg(upcoming));
    Settle();
  }

  QString Clock() { return Table().nextBlindTimerText->Text(); }

  /// What the clock shows first after it has last shown `before`.
  QString FirstClock(const QString& before) {
    for (int frame = 0; frame < 60 && Clock() == before; ++frame) Step();
    return Clock();
  }

  SitngoWinnerPopup* Winner() { return FindIn<SitngoWinnerPopup>(Game().popupParent); }
};

TEST_F(SitNGo, TheBlindPanelShowsBothLevelsAndCountsDownToTheRise) {
  EXPECT_TRUE(Table().nextBlindGO->isVisible());
  EXPECT_EQ(Clock(), "-");
  EXPECT_EQ(Table().nextBlindText->Text(), "-");

  Timer(125, 200, 400);
  EXPECT_EQ(Table().nextBlindText->Text(), "$200/$400");
  EXPECT_EQ(Table().currentBlindText->Text(), GetLocalisedString("current_blind") + " $100/$200");
  EXPECT_EQ(Table().elements->blindsOnTableText->Text(), "$100/$200");
  EXPECT_EQ(Table().elements->waitingText->Text(), GetLocalisedString("wait_for_next_hand"));

  // A frame has passed before the clock is first shown, and 125 s then reads 2 min 4 s.
  EXPECT_EQ(FirstClock("-"), "02:04");
  Advance(60);
  EXPECT_EQ(Clock(), "01:04");
  Advance(64.9);
  EXPECT_EQ(Clock(), "00:00");
  Advance(5);
  EXPECT_EQ(Clock(), "00:00");

  // The hours of a long level are not shown, and a new level restarts the stopped clock.
  Timer(3725, 400, 800);
  EXPECT_EQ(FirstClock("00:00"), "02:04");
  EXPECT_EQ(Table().nextBlindText->Text(), "$400/$800");
}

TEST_F(SitNGo, TheMenuShowsTheBlindsBeingPlayedNotTheNextOnes) {
  const auto stakes = [this] {
    screen.Tap("menu");
    Step();
    const QString text = Table().exitPanel->bootAmountText->Text();
    screen.Tap("close");
    Step();
    return text;
  };
  EXPECT_EQ(stakes(), "$50/$100");
  Timer(90, 200, 400);
  EXPECT_EQ(stakes(), "$100/$200");
}

TEST_F(SitNGo, TheResultShowsThePlaceItsPrizeAndTheWayOn) {
  const struct {
    const char* response;
    QString place;
    const char* badge;  // or null where none is shown
    bool won;
    bool canWatch;
    QString prize;
  } cases[] = {
      {"'rank':1,'reward':5000,'exp':80", "1", "Table/badge_1", true, false, "$5,000"},
      {"'rank':2,'reward':1500,'exp':60", "2", "Table/badge_2", true, false, "$1,500"},
      {"'rank':3,'reward':300,'exp':40,'mm':true", "3", "Table/badge_3", true, false, "$300"},
      {"'rank':4,'reward':0,'exp':20", "4", nullptr, false, true, "$0"},
      {"'rank':5,'exp':0,'mm':true", "5", nullptr, false, false, "$0"},
      // Without a place there is no badge to choose, even with a prize.
      {"'reward':300", "", nullptr, true, false, "$300"},
  };
  for (const auto& [response, place, badge, won, canWatch, prize] : cases) {
    Reply("sitandgo_winner", QString("{'profile':{'uid':'me'},%1}").arg(response));
    Settle();
    Advance(1.5);
    const Ref popup = Winner();
    EXPECT_EQ(popup->rankText->Text(), place) << response;
    EXPECT_EQ(popup->rankText_1->Text(), place) << response;
    EXPECT_EQ(popup->badgeImage->isVisible(), badge != nullptr) << response;
    if (badge) {
      EXPECT_EQ(popup->badgeImage->sprite(), badge) << response;
    }
    EXPECT_EQ(popup->winningGO->isVisible(), won) << response;
    EXPECT_EQ(popup->loosingGO->isVisible(), !won) << response;
    EXPECT_EQ(popup->spectateButton->isVisible(), canWatch) << response;
    EXPECT_EQ(popup->prizeText->Text(), prize) << response;
    EXPECT_EQ(popup->expText->Text(),
              QString::number(INT_ParseAndGetValue(Json('{' + QString(response) + '}'), "exp")))
        << response;
    EXPECT_FALSE(Table().isSeatTaken);
    Destroy(popup.get());
    Step();
  }

  // Another player's result opens nothing here.
  Reply("sitandgo_winner", "{'profile':{'uid':'bo'},'rank':1,'reward':5000}");
  Settle();
  EXPECT_EQ(Winner(), nullptr);
}

TEST_F(SitNGo, TheResultLeavesTheTableOrStaysToWatch) {
  Reply("sitandgo_winner", "{'profile':{'uid':'me'},'rank':4,'reward':0}");
  Settle();
  screen.Tap("sitngowatch");
  Step();
  EXPECT_EQ(Winner(), nullptr);
  EXPECT_EQ(ActiveScene(), Constants::GAME_SCENE);
  EXPECT_TRUE(TakeRequests().empty());

  Reply("sitandgo_winner", "{'profile':{'uid':'me'},'rank':1,'reward':5000}");
  Settle();
  screen.Tap("sitngoleave");
  Step();
  EXPECT_TRUE(Game().loadingPopup->isVisible());
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'leave','data':{}}")));
}

}  // namespace
}  // namespace quellmoor
