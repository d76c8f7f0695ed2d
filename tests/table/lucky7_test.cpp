/*
 * Checks the dice table: its bets, timer line, rolls, history of sums and payouts. A roll shuts
 * the gate that lets queued replies through, and the gate opens again when the throw is over or
 * cannot be played. The tests therefore look both at what is shown and at whether the next reply
 * is taken, including when a roll is refused, cut short or overtaken by a new table. Chips on an
 * area stand for whole units of 100, the unit bet that the fixture puts into the table options.
 */
#include "table_test.h"

namespace quellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Seated at seat 2 of a dice table with a unit bet of 100, beside "bo" at 0 and "cy" at 1.
class Lucky7 : public TableTest {
 protected:
  Lucky7() {
    Configuration().lucky7_below_multiplier = 2;
    Configuration().lucky7_seven_multiplier = 5;
    Configuration().lucky7_above_multiplier = 2;
  }

  // The extra fields go into the look after the name, so they can also set a bet window, a history
  // or chips already lying on the table.
  void EnterDiceTable(const QString& more = "", const QString& event = "entergame",
                      int chips = 1000) {
    const QString gamers =
        Gamer("me", 2, chips, true) + ',' + Gamer("bo", 0, 5000, true) + ',' + Gamer("cy", 1);
    JsonValue look = Json(Look(5, gamers, "'name':'lucky7'" + (more.isEmpty() ? "" : ',' + more)));
    JsonValue options = look["options"];
    // The unit bet, by which stacks and bets are divided into chips and slider steps.
    options.Set("buyin_amount", JsonValue(100));
    look.Set("options", options);
    Enter(look.Print(), event, "{'unseat':true}");
    // Drops the requests sent on entering, so a test sees only those it causes.
    TakeRequests();
  }

  Lucky7Board& Board() { return *Table().lucky7Board; }
  QStringList History() {
    QStringList sums;
    for (QQuickItem* entry : Board().lucky7_Stack) sums << FindIn<ui::Label>(entry)->Text();
    return sums;
  }
  std::vector<Ref<QQuickItem>>& Chips(const QString& area) {
    return Board().lucky7BettingObjs.at(area);
  }
  void Roll(int first, int second, const QString& winners = "[]") {
    Reply("diceRoll",
          QString("{'dice1':%1,'dice2':%2,'winners':%3}").arg(first).arg(second).arg(winners));
  }
  // While this is false, replies stay in the queue.
  bool GateOpen() { return Network().canReadResponses; }
};

TEST_F(Lucky7, ASevenLightsTheMiddleAreaAndTheHistoryKeepsTheLastTen) {
  EnterDiceTable("'dice_history':[2,3,4,5,6,7,8,9,10,11]");
  // Already ten entries, so the next sum has to push out the oldest, the 2.
  ASSERT_THAT(History(), ElementsAre("2", "3", "4", "5", "6", "7", "8", "9", "10", "11"));
  EXPECT_EQ(Table().elements->multiplierTexts[1]->Text(), "1:5");

  Roll(3, 4);
  EXPECT_FALSE(GateOpen()) << "the dice are still rolling";
  EXPECT_FALSE(Table().lucky7Panel->isVisible());
  Advance(1.4);
  EXPECT_TRUE(GateOpen());
  EXPECT_THAT(History(), ElementsAre("3", "4", "5", "6", "7", "8", "9", "10", "11", "7"));
  // The three looks of an entry: up to 6, exactly 7, 8 or more.
  const auto colour = [&](int i) { return Board().lucky7_Stack[i]->property("color"); };
  // The entries now run 3 to 11 and then 7. Index 9 is the new 7 and index 4 the earlier one,
  // while index 0 holds a 3 and index 6 a 9.
  EXPECT_EQ(colour(9), colour(4));
  EXPECT_NE(colour(9), colour(0));
  EXPECT_NE(colour(9), colour(6));
  EXPECT_EQ(Board().diceImg[0]->diceImg->sprite(), "Table/Dice/3");
  EXPECT_EQ(Board().diceImg[1]->diceImg->sprite(), "Table/Dice/4");
  EXPECT_EQ(Board().diceSumText->Text(), "7");

  Advance(0.3);
  // Here index 1 is the seven area; in the bet totals, seven is index 2 and above is index 1.
  const auto& highlights = Board().win_highlight_Lucky7;
  EXPECT_GT(highlights[1]->opacity(), 0.1) << "seven";
  EXPECT_EQ(highlights[0]->opacity(), 0);
  EXPECT_EQ(highlights[2]->opacity(), 0);
  Advance(5);
  EXPECT_EQ(highlights[1]->opacity(), 0) << "cleared five seconds after the roll";
}

TEST_F(Lucky7, TheTimerLineCountsInRealTimeAndGoesWithTheLastPlayer) {
  EnterDiceTable("'user_ontable_chips':{'below':'200','above':'0','seven':'0'}");
  // 200 on below is two chips of 100.
  ASSERT_EQ(Chips("below").size(), 2);
  const ui::Label& line = *Board().hint_lucky_7_text;

  Reply("ready_countdown", "{'seat':-1,'sec':3.5}");
  Step();
  EXPECT_TRUE(Table().elements->hint_lucky7->isVisible());
  // Seconds are cut to whole ones: 3.5, less the frame just played, shows 3.
  EXPECT_EQ(line.Text(), "Betting starts in 3 secs");
  EXPECT_THAT(Chips("below"), IsEmpty()) << "cleared for the new round";

  // Paused game time does not stop the window.
  Clock::instance().SetTimeScale(0);
  Reply("bettingTimer", "{'countdown':10}");
  Advance(2);
  Clock::instance().SetTimeScale(1);
  // Two seconds and a little more have passed of ten, so 7 whole seconds are left although the
  // game clock stood still.
  EXPECT_EQ(line.Text(), "Betting ends in 7 secs");

  for (const char* uid : {"bo", "cy", "me"}) {
    Reply("unseat", "{'profile':" + Gamer(uid, 0, 0) + ",'look':{},'cmds':{'takeseat':true}}");
    Settle();
    // The line outlasts the first two departures and goes with the third, when the table is empty.
    EXPECT_EQ(Table().elements->hint_lucky7->isVisible(), QString(uid) != "me") << uid;
  }
}

TEST_F(Lucky7, ABetThrowsAtMostThreeChipsAndCountsTheTotalsUp) {
  EnterDiceTable();
  Reply("bettingTimer", "{'countdown':10}");
  Step();
  EXPECT_TRUE(Table().lucky7Panel->isVisible());
  EXPECT_TRUE(Board().luckySevenSliderGO->isVisible());
  // A stack of 1000 holds ten units of 100.
  EXPECT_EQ(Board().luckySevenSlider->maxValue(), 10);

  Reply("bet",
        "{'uid':'bo','bet':'seven','amount':'500','coins':'4500',"
        "'pot':{'below':'0','above':'100','seven':'500'}}");
  Step();
  // 500 is five units, but only three chips are thrown.
  EXPECT_EQ(Chips("seven").size(), 3);
  EXPECT_THAT(Chips("below"), IsEmpty());
  Advance(1.5);
  // Totals come from the pot in the reply, so above shows $100 although this bet put nothing
  // there.
  EXPECT_EQ(Board().betPotTexts[2]->Text(), "$500");
  EXPECT_EQ(Board().betPotTexts[1]->Text(), "$100");
  EXPECT_EQ(Seat(0).playerChipsText->Text(), "$4,500");

  // A bet is the whole units of the slider.
  Board().luckySevenSlider->SetValue(2.7);
  // 2.7 is cut to 2 units, which sends 200.
  Board().OnUIClick("above");
  EXPECT_THAT(TakeRequests(),
              ElementsAre(Json("{'event':'bet','data':{'bet':'above','amount':'200'}}")));

  // What is left after the bet buys no unit, so the slider goes.
  Reply("bet",
        "{'uid':'me','bet':'above','amount':'1000','coins':'50',"
        "'pot':{'below':'0','above':'1100','seven':'500'}}");
  // A stack of 50 is less than one unit, so the slider goes and the click below sends nothing.
  Step();
  EXPECT_EQ(LocalPlayer().coins, "50");
  EXPECT_FALSE(Board().luckySevenSliderGO->isVisible());
  Board().OnUIClick("below");
  EXPECT_THAT(TakeRequests(), IsEmpty()) << "not enough chips";
}

TEST_F(Lucky7, AReloginInTheBettingWindowSizesTheSliderToTheStackAsItIsNow) {
  EnterDiceTable();
  Reply("bettingTimer", "{'countdown':10}");
  Step();
  // Moved away from 1, so that a position left over from before the relogin would show up below.
  Board().luckySevenSlider->SetValue(4);

  // Back in the same window with the chips that the server has now.
  EnterDiceTable("'bettingTimer':6", "relogin", 2500);
  const Lucky7Board& board = Board();
  // 2500 / 100 = 25 steps; the position goes back to one unit.
  EXPECT_EQ(board.luckySevenSlider->maxValue(), 25);
  EXPECT_EQ(board.luckySevenSlider->value(), 1);
  EXPECT_EQ(board.luckySevenSliderText_Top->Text(), "$2.5K");
  EXPECT_EQ(board.luckySevenSliderText_Bottom->Text(), "$100");
  EXPECT_EQ(board.luckySevenSliderText->Text(), "$100");
  EXPECT_EQ(board.luckySevenSliderText_extra->Text(), "$100");
}

TEST_F(Lucky7, ChipsGoToTheWinnersInTurnAndTheirStacksAreTheServers) {
  // Three chips on below and two on seven.
  EnterDiceTable("'user_ontable_chips':{'below':'300','above':'0','seven':'250'}");
  ASSERT_EQ(Chips("below").size(), 3);
  // 250 holds two whole units; the rest gets no chip.
  ASSERT_EQ(Chips("seven").size(), 2);

  Roll(5, 6, "[{'uid':'bo','coins':'5300'},{'uid':'cy','coins':'6000'}]");
  // The throw, the pause before the payout and the flight of the chips, added up.
  Advance(1.2 + 3 + 0.6);
  // The k-th chip, from 1, goes to winner k mod 2: cy, bo, cy, bo, cy.
  const QPointF bo = WorldPosition(Seat(0).playerChipsText);
  const QPointF cy = WorldPosition(Seat(1).playerChipsText);
  std::vector<QPointF> landed;
  // The count of chips runs on from below to seven, so the first chip on seven is the fourth and
  // goes to "bo".
  for (const QString area : {"below", "seven"}) {
    for (QQuickItem* chip : Chips(area)) landed.push_back(WorldPosition(chip));
  }
  EXPECT_THAT(landed, ElementsAre(cy, bo, cy, bo, cy));
  // The stacks are the amounts sent with the winners, not sums worked out from the chips.
  EXPECT_EQ(Seat(0).playerChipsText->Text(), "$5,300");
  EXPECT_EQ(Seat(1).playerChipsText->Text(), "$6,000");
}

TEST_F(Lucky7, TheNextReplyComesAfterEveryRollWhateverHappensToTheDice) {
  EnterDiceTable();
  const auto takesNextAtOnce = [&](const char* what) {
    // Put into the queue because only queued replies are held by the gate; an empty queue two
    // steps later means it was open.
    Network().gameResponseQueue.push_back(
        ReplyEnvelope(Json("{'event':'luckyseven_winner','status':'success','response':{}}")));
    Step(2);
    EXPECT_THAT(Network().gameResponseQueue, IsEmpty()) << what;
  };

  // Refused: nothing rolls.
  Receive(Json("{'event':'diceRoll','status':'error','response':{'dice1':2,'dice2':2}}"));
  EXPECT_TRUE(Board().diceImg[0]->breakRotate);
  takesNextAtOnce("refused");

  // Dice that no die shows.
  for (const auto& [first, second] : {std::pair(0, 3), std::pair(4, 7)}) {
    Roll(first, second);
    EXPECT_TRUE(Board().diceImg[0]->breakRotate);
    takesNextAtOnce("impossible dice");
  }

  // The throw is cut short by the next state of the animation.
  Roll(1, 1);
  Step();
  // The throw loses its animation halfway, yet the sum must still reach the history and the gate
  // must open.
  Board().diceAnim->Play("reset");
  Advance(2.6);
  EXPECT_TRUE(GateOpen()) << "the result is shown all the same";
  EXPECT_EQ(History().last(), "2");

  // The table is rebuilt while the dice roll.
  Roll(6, 6);
  Step();
  // Called directly, because a relogin put into the queue would wait behind the gate that the roll
  // has shut.
  Table().EnterGame(
      ReplyEnvelope(Json("{'event':'relogin','status':'success','response':{"
                         "'profile':{'uid':'me'},'look':" +
                         Look(5, "", "'name':'lucky7','dice_history':[4]") + ",'cmds':{}}}")));
  Step();
  EXPECT_TRUE(GateOpen());
  EXPECT_THAT(History(), ElementsAre("4"));
  // Longer than a throw takes, so a result still pending from the old roll would by now have added
  // a 12.
  Advance(3);
  EXPECT_THAT(History(), ElementsAre("4")) << "the old roll stays away";

  // The table is left while the dice roll: the next table takes replies.
  Roll(2, 3);
  Step();
  // The gate belongs to the network object, not to the table, so a new table has to open it
  // itself.
  OpenScene(Constants::GAME_SCENE);
  Step(2);
  takesNextAtOnce("a new table");
}

}  // namespace
}  // namespace quellmoor
