/*
 * Plays blackjack from the local player's seat by feeding the server's messages and tapping the
 * choices they bring up. A turn message decides which panel shows, a tap must produce exactly one
 * request, and the answer to it puts the panel away. The fixture's helpers cover that cycle, and
 * the visibility of the panels is compared as one list. The later tests turn to the dealer's hand
 * and the end of the round, where the felt, the total and the seats must agree with the replies.
 */
#include "table/cards/card_ui.h"
#include "table_test.h"

namespace quellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A blackjack table, with the local player at seat 4 beside "bo" at seat 0, in a round.
class Blackjack : public TableTest {
 protected:
  Blackjack() {
    Enter(Look(9, Gamer("me", 4, 5000, true) + ',' + Gamer("bo", 0, 5000, true),
               "'name':'blackjack'"),
          "entergame", "{'unseat':true}");
    // The round is set going by hand instead of by a server message, and the requests sent on
    // entering are dropped so that later counts start from zero.
    Game().gameStates = GameStates::PLAYING;
    TakeRequests();
  }

  void Turn(const QString& prompt) {
    Reply("moveturn", "{'uid':'me','countdown':10,'prompt':" + prompt + "}");
    Settle();
  }

  // The argument is pasted in as raw JSON, so the caller brings the quotes: "'300'" is an amount
  // as text, "'null'" is the word null as text, and "null" is a JSON null. The tests need all
  // three.
  void BetTurn(const QString& repeat) {
    Turn("{'min_coins':'100','max_coins':'5000','repeat':" + repeat +
         ",'stand':false,'hit':false,'split':false,'double':'null'}");
  }

  // The reverse of a bet turn: the bet amounts are the text null and the moves are true. The
  // argument is raw JSON here too.
  void PlayTurn(const QString& doubled) {
    Turn(
        "{'min_coins':'null','max_coins':'null','repeat':'null','stand':true,'hit':true,"
        "'split':true,'double':" +
        doubled + "}");
  }

  JsonValue TapAndTake(const QString& name) {
    screen.Tap(name);
    Step();
    const std::vector<JsonValue> sent = TakeRequests();
    // Anything but a single request gives an empty value, so both a tap that sent nothing and one
    // that sent twice fail the comparison with the expected request.
    return sent.size() == 1 ? sent.front() : JsonValue();
  }

  /// Which of the bet choices, the play choices, the insurance question and the poker panels show.
  std::vector<bool> Panels() {
    TableManager& table = Table();
    return {table.beforeBetPanel->isVisible(), table.afterBetPanel->isVisible(),
            table.insurancePanel->isVisible(),
            table.playPanel->isVisible() || table.nonplayPanel->isVisible()};
  }
};

TEST_F(Blackjack, TheBetChoicesOfferRepeatOnlyWhenThereIsAnAmount) {
  BetTurn("'null'");
  EXPECT_THAT(Panels(), ElementsAre(true, false, false, false));
  EXPECT_EQ(Table().minBetBlackjackButton->label->Text(), "Min 100");
  EXPECT_EQ(Table().maxBetBlackjackButton->label->Text(), "Max 5K");
  EXPECT_FALSE(Table().repeatBetBlackjackButton->interactable());
  // The caption shortens the amount to 5K, but the request carries the full figure from the
  // prompt.
  EXPECT_EQ(TapAndTake("maxBetBlackjackButton"), Json("{'event':'bet','data':{'amount':'5000'}}"));
  // Once the server has taken the bet, the choices wait for the next turn.
  Reply("bet", "{'uid':'me','amount':5000,'chips':0}");
  Settle();
  EXPECT_THAT(Panels(), ElementsAre(false, false, false, false));

  // A JSON null is no amount either; a later round offers the last bet again.
  BetTurn("null");
  EXPECT_FALSE(Table().repeatBetBlackjackButton->interactable());
  BetTurn("'300'");
  EXPECT_TRUE(Table().repeatBetBlackjackButton->interactable());
  EXPECT_EQ(Table().repeatBetBlackjackButton->label->Text(), "Repeat 300");
  EXPECT_EQ(TapAndTake("repeatBetBlackjackButton"), Json("{'event':'repeat','data':{}}"));
  BetTurn("'300'");
  EXPECT_EQ(TapAndTake("minBetBlackjackButton"), Json("{'event':'bet','data':{'amount':'100'}}"));
  EXPECT_THAT(TakeWarnings(), IsEmpty());

  // A turn that ran out sits the player out of the round, and takes the choices away.
  BetTurn("'300'");
  Reply("fold", "{'uid':'me','prompt':{}}");
  Settle();
  EXPECT_THAT(Panels(), ElementsAre(false, false, false, false));
}

TEST_F(Blackjack, ThePlayChoicesOfferDoubleOnlyWhenThereIsAnAmount) {
  // The captions of the amounts are the same in every language.
  Localisation::instance().SetLanguage("es");
  PlayTurn("'200'");
  EXPECT_THAT(Panels(), ElementsAre(false, true, false, false));
  EXPECT_TRUE(Table().doubleBetBlackjackButton->interactable());
  EXPECT_EQ(Table().doubleBetBlackjackButton->label->Text(), "Double 200");
  EXPECT_EQ(TapAndTake("doubleBetBlackjackButton"), Json("{'event':'double','data':{}}"));

  PlayTurn("'null'");
  EXPECT_THAT(Panels(), ElementsAre(false, true, false, false));
  EXPECT_FALSE(Table().doubleBetBlackjackButton->interactable());
  EXPECT_EQ(Table().doubleBetBlackjackButton->label->Text(), "Double");
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  BetTurn("'300'");
  EXPECT_EQ(Table().minBetBlackjackButton->label->Text(), "Min 100");
  EXPECT_EQ(Table().repeatBetBlackjackButton->label->Text(), "Repeat 300");

  for (const char* move : {"stand", "hit", "split"}) {
    // A new turn is dealt in each pass, because a choice made uses up the turn. The amount 1500
    // also shows that captions keep one decimal, as 1.5K.
    PlayTurn("'1500'");
    EXPECT_EQ(Table().doubleBetBlackjackButton->label->Text(), "Double 1.5K");
    const QString button = QString(move) + "BetBlackjackButton";
    EXPECT_EQ(TapAndTake(button), Json(QString("{'event':'%1','data':{}}").arg(move))) << move;
  }
}

TEST_F(Blackjack, OnlyTheLocalPlayerIsAskedAboutInsurance) {
  PlayTurn("'200'");
  // The question goes to the other seat: its timer runs while the local player's choices stay as
  // they were.
  Reply("insuranceTimer", "{'uid':'bo','countdown':8}");
  Settle();
  EXPECT_THAT(Panels(), ElementsAre(false, true, false, false));
  EXPECT_TRUE(Seat(0).timerSlider->isVisible());

  Reply("insuranceTimer", "{'uid':'me','countdown':8}");
  Settle();
  EXPECT_THAT(Panels(), ElementsAre(false, false, true, false));
  EXPECT_TRUE(Seat(4).timerSlider->isVisible());
  EXPECT_EQ(TapAndTake("yesInsuranceBlackjackButton"),
            Json("{'event':'insurance','data':{'insurance':'yes'}}"));
  // The stake for the insurance arrives as an ordinary bet reply, and that is what puts the
  // question away.
  Reply("bet", "{'uid':'me','amount':50,'chips':4950}");
  Settle();
  EXPECT_FALSE(Table().insurancePanel->isVisible()) << "the answer taken";

  Reply("insuranceTimer", "{'uid':'me','countdown':8}");
  Settle();
  EXPECT_EQ(TapAndTake("noInsuranceBlackjackButton"),
            Json("{'event':'insurance','data':{'insurance':'no'}}"));
}

TEST_F(Blackjack, ARefusedChoiceLeavesEveryChoiceToBeMade) {
  const auto refusedAndMadeAgain = [&](const QString& button) {
    const JsonValue request = TapAndTake(button);
    // If neither tap sent anything, both would give an empty value and the comparison below would
    // pass. This check rules that out.
    EXPECT_FALSE(request["event"].Text().isEmpty()) << button.toStdString();
    Refuse(request["event"].Text(), "invalidAction");
    Settle();
    Advance(1);
    EXPECT_EQ(TapAndTake(button), request) << button.toStdString();
    Advance(1);
  };

  // Split is offered whatever the prompt says, so the server may well refuse it, or any other.
  PlayTurn("'200'");
  for (const char* move : {"split", "double", "hit", "stand"}) {
    refusedAndMadeAgain(QString(move) + "BetBlackjackButton");
  }
  EXPECT_THAT(Panels(), ElementsAre(false, true, false, false));

  BetTurn("'300'");
  for (const char* bet : {"min", "max", "repeat"})
    refusedAndMadeAgain(QString(bet) + "BetBlackjackButton");
  Reply("insuranceTimer", "{'uid':'me','countdown':8}");
  Settle();
  for (const char* answer : {"yes", "no"})
    refusedAndMadeAgain(QString(answer) + "InsuranceBlackjackButton");
}

TEST_F(Blackjack, ATapRepeatedAtOnceIsOneChoiceAndTheNextTurnTakesAnother) {
  PlayTurn("'200'");
  // Three taps fall within 0.3 seconds, the last on a different button. The first decides, so a
  // single hit goes out and the stand is not sent after it.
  screen.Tap("hitBetBlackjackButton");
  Advance(0.15);
  screen.Tap("hitBetBlackjackButton");
  Advance(0.15);
  screen.Tap("standBetBlackjackButton");
  Step();
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'hit','data':{}}")));

  // A card goes to seat 4. Code 35 is 2 x 16 + 3, a three by the low four bits.
  Reply("deal", "{'deals':[[4,[35]]]}");
  PlayTurn("'null'");
  EXPECT_EQ(TapAndTake("standBetBlackjackButton"), Json("{'event':'stand','data':{}}"));
  Reply("stand", "{'uid':'me','amount':0,'chips':4900}");
  Settle();
  EXPECT_THAT(Panels(), ElementsAre(false, false, false, false));
}

TEST_F(Blackjack, OfTheRefusalsOnlyTheInsuranceTurnIsShown) {
  for (const char* event : {"bet", "stand", "seeDealerCard", "insuranceTimer"}) {
    // The refusals carry figures as a success would. Had they been applied, the seat would show 1
    // chip instead of 5000 and the felt would hold a card.
    Refuse(event, "invalidAction", "{'uid':'me','amount':100,'chips':1,'cards':[14]}");
    Settle();
  }
  const QStringList texts = screen.Texts();
  EXPECT_EQ(texts.filter("Error - "), QStringList{"Error - insuranceTimer"});
  EXPECT_EQ(Seat(4).player->coins, "5000");
  EXPECT_THAT(Table().felt->sharedCardParent->childItems(), IsEmpty());
  EXPECT_THAT(Panels(), ElementsAre(false, false, false, false));
}

TEST_F(Blackjack, APrivateTablesCodeIsNotShownHereAfterIt) {
  // The private table comes first so that its code panel is showing; entering the blackjack table
  // must then hide it, not merely leave it hidden.
  Enter(Look(9, "", "'name':'private','pinfo':{'code':'482913'}"));
  EXPECT_TRUE(Table().elements->privateCodePanel->isVisible());
  Enter(Look(9, "", "'name':'blackjack'"));
  EXPECT_FALSE(Table().elements->privateCodePanel->isVisible());
}

TEST_F(Blackjack, AnAmountThatIsNoNumberShowsNothingAndPlayGoesOn) {
  // One unreadable amount keeps the whole bet panel away, although the maximum beside it is valid.
  // The bet reply that follows shows that later messages are still handled.
  Turn("{'min_coins':'lots','max_coins':'5000','repeat':'null','stand':false,'double':'null'}");
  EXPECT_THAT(Panels(), ElementsAre(false, false, false, false));

  Reply("bet", "{'uid':'me','amount':100,'chips':4900}");
  Settle();
  EXPECT_EQ(Seat(4).player->coins, "4900");
  EXPECT_EQ(Seat(4).player->potChips, 100);
}

TEST_F(Blackjack, TheDealerShowsEveryCardDrawnWithEachCornerInSight) {
  const auto dealerCards = [&] {
    std::vector<CardUI*> cards;
    for (QQuickItem* item : Table().felt->sharedCardParent->childItems()) {
      auto* card = qobject_cast<CardUI*>(item);
      // A card marked for removal can still be among the children, so it is left out along with
      // the hidden ones.
      if (card && card->isVisible() && !Engine::instance().IsDoomed(card)) cards.push_back(card);
    }
    return cards;
  };
  // Each card's corner, where its rank and suit stand, is left uncovered by the next, and the
  // hand keeps to the row that the board takes on the felt.
  const auto expectReadable = [&](const std::vector<CardUI*>& cards) {
    QQuickItem& row = *Table().felt->sharedCardParent;
    // Positions are brought up to date first; otherwise the distances below could be measured on
    // an older layout.
    QMetaObject::invokeMethod(&row, "forceLayout");
    for (std::size_t i = 1; i < cards.size(); ++i) {
      EXPECT_GE(cards[i]->x() - cards[i - 1]->x(), 0.4 * cards[i]->width()) << i;
    }
    // Measures from the left edge of the first card to the right edge of the last, with a
    // hundredth to spare for rounding. It needs at least one card.
    EXPECT_LE(cards.back()->x() + cards.back()->width() - cards.front()->x(),
              row.property("room").toDouble() + 0.01);
  };

  // Two, two, two, two, three, three, five: nineteen in seven cards.
  const std::vector<int> drawn{18, 34, 50, 66, 35, 51, 69};
  int total = 0;
  for (const int code : drawn) {
    // The low four bits hold the rank: 18 is 16 + 2, a two, and 69 is 64 + 5, a five. Adding ranks
    // gives the right total because this hand has no aces or picture cards. The sum runs 2, 4, 6,
    // 8, 11, 14, 19.
    total += code & 15;
    Reply("seeDealerCard", QString("{'cards':[%1],'totalCardValues':'%2'}").arg(code).arg(total));
  }
  Settle();
  EXPECT_EQ(Table().elements->dealerBlackjackTotalText->Text(), "19");
  std::vector<int> shown;
  for (const CardUI* card : dealerCards()) shown.push_back(card->cardNumber());
  EXPECT_EQ(shown, drawn);
  expectReadable(dealerCards());

  // A reply of more cards than any dealer draws stops at a dozen, which still fit.
  QStringList many;
  for (int i = 0; i < 5000; ++i) many.append("18");
  Reply("seeDealerCard", "{'cards':[" + many.join(',') + "],'totalCardValues':'99'}");
  Settle();
  EXPECT_EQ(dealerCards().size(), 12);
  expectReadable(dealerCards());
}

TEST_F(Blackjack, TheDealerDrawsAndTheRoundPaysTheSeats) {
  Reply("bet", "{'uid':'me','amount':100,'chips':4900}");
  Reply("stand", "{'uid':'bo','amount':0,'chips':5000}");
  Reply("seeDealerCard", "{'cards':[14],'totalCardValues':'11'}");
  Reply("seeDealerCard", "{'cards':[0,10],'totalCardValues':'21'}");
  PlayTurn("'100'");
  Settle();
  ui::Label& total = *Table().elements->dealerBlackjackTotalText;
  EXPECT_TRUE(total.parentItem()->isVisible());
  EXPECT_EQ(total.Text(), "21");
  // Three codes came in, 14, then 0 and 10, but two cards lie on the felt, in keeping with a total
  // of 11 + 10 = 21.
  EXPECT_EQ(Table().felt->sharedCardParent->childItems().size(), 2);
  EXPECT_EQ(Seat(4).player->potChips, 0);  // the dealer's card clears the bets

  Reply("blackJackGameOver", "{'uid':'me','name':'me','coins':'5150','exp':'40'}");
  Settle();
  EXPECT_EQ(Game().gameStates, GameStates::NOTPLAYING);
  EXPECT_THAT(Panels(), ElementsAre(false, false, false, false));
  EXPECT_EQ(Seat(4).player->coins, "5150");
  EXPECT_EQ(Seat(4).player->exp, "40");
  // The seat's data holds the new coins as soon as the reply is handled, while the text on the
  // seat is checked after two more seconds.
  Advance(2);
  EXPECT_EQ(Seat(4).playerChipsText->Text(), "$5,150");

  // The next round's notice, not the end of this one, is what must clear the dealer's cards and
  // total.
  Reply("startsoon", "{'room':{'gamers':[]}}");
  Settle();
  Step();
  EXPECT_FALSE(total.parentItem()->isVisible());
  EXPECT_THAT(Table().felt->sharedCardParent->childItems(), IsEmpty());
}

}  // namespace
}  // namespace quellmoor
