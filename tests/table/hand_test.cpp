/*
 * Plays server replies into a poker table and checks what the player would see and hear: cards,
 * bets, pot, turn ring, menus and sounds. The first fixture starts with "bo" at seat 0 and the
 * local player "me" at seat 4; the second opens the buy-in popup at a table of five. A test feeds
 * replies in, lets the table settle or moves the clock on, and only then reads the seats and the
 * shared table elements. The sound log gathers across replies, so it is cleared before a count
 * that should cover only what follows.
 */
#include "platform/device/settings_store.h"
#include "table/cards/card_holder.h"
#include "table/cards/card_ui.h"
#include "table/cards/hand_popup_manager.h"
#include "table/panels/buy_into_game.h"
#include "table_test.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Hand : public TableTest {
 protected:
  Hand() { SitInAHand(); }

  // Cards are compared by code, suit * 16 + rank, so 45 is suit 2, rank 13. Code 0 is a card lying
  // face down.
  std::vector<int> Codes(const CardList& cards) {
    std::vector<int> codes;
    for (const auto& card : cards) codes.push_back(card->cardNumber());
    return codes;
  }

  std::vector<int> Board() {
    std::vector<int> codes;
    for (QQuickItem* item : Table().felt->sharedCardParent->childItems()) {
      auto* card = qobject_cast<CardUI*>(item);
      // Hidden cards and cards already marked for removal can still be children of the parent
      // item, so both are left out to get the board as the player sees it.
      if (card && item->isVisible() && !Engine::instance().IsDoomed(card)) {
        codes.push_back(card->cardNumber());
      }
    }
    return codes;
  }

  int Count(const QString& sound) const { return static_cast<int>(audio->played.count(sound)); }
};

TEST_F(Hand, ADealGivesHoleCardsAndBoardCardsAfterTheBetsAreGathered) {
  Reply("call", "{'uid':'bo','pot':'200','call':'100','chips':'4900'}");
  Settle();
  ASSERT_EQ(Seat(0).potHandler->potChipsList.size(), 2);
  audio->played.clear();

  // An entry is a seat and its codes, with -1 for the board. The text '43' is read like a number.
  // A 0 is kept in a hand as a face-down card but dropped from the board, so 18, 0, 35, 52 leaves
  // three cards.
  Reply("deal", "{'deals':[[0,[0,0]],[4,[45,'43']],[-1,[18,0,35,52]]]}");
  Settle();
  EXPECT_THAT(Codes(Seat(0).localCardsList), ElementsAre(0, 0));
  EXPECT_THAT(Codes(Seat(4).localCardsList), ElementsAre(45, 43));
  EXPECT_THAT(Board(), ElementsAre(18, 35, 52));
  // One sound for the whole reply, however many cards it deals, and one for gathering the bets.
  EXPECT_EQ(Count("deal"), 1);
  EXPECT_EQ(Count("deal_collect"), 1);
  EXPECT_THAT(Seat(0).potHandler->potChipsList, IsEmpty());
  EXPECT_EQ(Seat(0).player->potChips, 0);
  EXPECT_TRUE(Table().elements->potGO->isVisible());
  // The pot label counts up to its amount, so the final text can be read only after about a
  // second.
  Advance(1.1);
  EXPECT_EQ(Table().elements->potText->Text(), "$200");
}

TEST_F(Hand, ADealOrAHintOfMoreCardsThanAnyGameHasStopsAtAFullHandBoardAndHint) {
  QStringList many;
  for (int i = 0; i < 5000; ++i) many.append("18");
  Reply("deal", "{'deals':[[4,[" + many.join(',') + "]],[-1,[" + many.join(',') + "]]]}");
  Settle();
  EXPECT_EQ(Seat(4).localCardsList.size(), 7);
  EXPECT_EQ(Board().size(), 5);

  // Counted after the deal, so that the difference below comes from the hint alone. One object for
  // each of the 5000 needed cards would already be ten times the allowance.
  const int objects = screen.CountObjects();
  QStringList needed;
  for (int i = 0; i < 5000; ++i) needed.append("{'type':'number','pattern':'flush','card':45}");
  Reply("card_bar", "{'uid':'me','bar':50,'need_cards':[" + needed.join(',') + "]}");
  Settle();
  EXPECT_LT(screen.CountObjects(), objects + 500);
}

TEST_F(Hand, TheStrengthBarStopsAtAHundredAndTurnsOverForLowHands) {
  const struct {
    const char* table;
    const char* variation;
    double bar;
    // The bar is held to 100, so 130 shows 100%. Fractions are cut, not rounded: 42.7 gives 42%.
    // With low hands the scale is turned over: 100 - 30 = 70.
    const char* shown;
  } cases[] = {
      {"holdem", "", 130, "100%"},
      {"holdem", "", 42.7, "42%"},
      {"variation", "lowhands", 30, "70%"},
  };
  for (const auto& [table, variation, bar, shown] : cases) {
    // The variation comes with the look of the table, so each case enters the table afresh.
    Enter(Look(9, Gamer("me", 4, 5000, true),
               QString("'name':'%1','selected_variation':'%2'").arg(table, variation)),
          "entergame", "{'unseat':true,'cardbar':true}");
    Reply("deal", "{'deals':[[4,[45,43]],[-1,[61,29,13]]]}");
    Reply("card_bar",
          QString("{'uid':'me','bar':%1,'card_status':'onepair','user_cards':[45,61],"
                  "'need_cards':[{'type':'number','pattern':'threeofakind','card':45}]}")
              .arg(bar));
    Settle();
    Advance(0.6);
    EXPECT_EQ(Table().elements->cardStrengthText->Text(), shown) << table << bar;
    EXPECT_EQ(LocalPlayer().cardStrengthIndex, 1);
    EXPECT_EQ(Table().elements->handTypeText->childItems().size(), 1);
    // Of the user cards 45 and 61, only 45 is in the hand; 61 lies on the board. So the first hole
    // card glows and the second, 43, does not.
    EXPECT_TRUE(Seat(4).localCardsList[0]->glowing());
    EXPECT_FALSE(Seat(4).localCardsList[1]->glowing());
    EXPECT_THAT(screen.Texts(), Contains("Three of a Kind"));
  }
  // The table type is static and outlives this test; left as the last case set it, it would leak
  // into tests that run later.
  Constants::tableType = TableType::holdem;
}

TEST_F(Hand, TheTurnRingRunsFromGreenToRedAndTicksOnceForTheLocalPlayer) {
  for (const char* uid : {"bo", "me"}) {
    audio->played.clear();
    // Wrapping one side in a QString compares the text; two bare char pointers would compare
    // addresses.
    PlayerController& seat = Seat(uid == QString("me") ? 4 : 0);
    Reply("moveturn", QString("{'uid':'%1','countdown':10,'prompt':{'fold':true}}").arg(uid));
    Settle();
    EXPECT_EQ(Count("turn"), 1);
    // The ten-second turn is sampled at about 4.9, 7.3, 8.0 and 9.5 seconds: green, no tick yet,
    // red, and then one tick if the turn is the local player's.
    Advance(4.9);
    EXPECT_EQ(seat.timerSlider->color(), seat.timerGreenColor) << uid;
    Advance(2.4);  // into the last quarter, and on until the colour has turned
    EXPECT_EQ(Count("timer_tick"), 0) << uid;
    Advance(0.7);
    EXPECT_EQ(seat.timerSlider->color(), seat.timerRedColor) << uid;
    Advance(1.5);
    EXPECT_EQ(Count("timer_tick"), uid == QString("me") ? 1 : 0) << uid;
    EXPECT_TRUE(seat.timerSlider->isVisible());
  }
  // A fold with an empty prompt ends the turn: ring and buttons go and the waiting text appears.
  Reply("fold", "{'uid':'me','prompt':{}}");
  Settle();
  Step();
  EXPECT_FALSE(Seat(4).timerSlider->isVisible());
  EXPECT_EQ(Table().elements->waitingText->Text(), "Waiting for the next hand");
  EXPECT_FALSE(Table().playPanel->isVisible());
}

TEST_F(Hand, BetsAddUpARaiseReplacesThemAndAnEmptyStackIsAllIn) {
  PlayerController& bo = Seat(0);
  Reply("call", "{'uid':'bo','pot':'200','call':'100','chips':'4900'}");
  Reply("call", "{'uid':'bo','pot':'400','call':'200','chips':'4700'}");
  Settle();
  // A call carries only what is added, so 100 + 200 = 300.
  EXPECT_EQ(bo.player->potChips, 300);
  EXPECT_EQ(bo.potHandler->potChipsList.size(), 4);
  EXPECT_EQ(bo.potHandler->potText->Markup(), "<size=25>Bet\n<size=40>$300");
  // A raise gives the player's whole bet in current_chips, so 800 replaces the 300 instead of
  // being added to it.
  Reply("raise", "{'uid':'bo','pot':'900','current_chips':'800','chips':'4200'}");
  Settle();
  EXPECT_EQ(bo.player->potChips, 800);
  EXPECT_EQ(bo.potHandler->potText->Markup(), "<size=25>Raise\n <size=40>$800");
  // Here the raise field is added again: 800 + 4200 = 5000. The table pot is taken from the
  // reply's own pot field, 5100.
  Reply("all_in", "{'uid':'bo','pot':'5100','raise':'4200','chips':'0'}");
  Settle();
  EXPECT_EQ(bo.player->potChips, 5000);
  EXPECT_EQ(bo.potHandler->potChipsList.size(), 18);
  EXPECT_EQ(bo.playerChipsText->Text(), "All In");
  EXPECT_TRUE(bo.allObj->isVisible());
  EXPECT_EQ(Table().tablePot, 5100);

  // The stack is kept as text, and a stack of zero or less reads "All In".
  for (const char* coins : {"0", "", "-5"}) {
    bo.player->coins = coins;
    bo.UpdatePlayerDetails();
    EXPECT_EQ(bo.playerChipsText->Text(), "All In") << coins;
  }
  for (const char* state : {"check", "fold", "null", "SHOW_POT"}) {
    // Emptied first, so chips found afterwards could only come from the state under test, not from
    // the all-in above.
    bo.potHandler->ClearList();
    bo.potHandler->UpdatePotState(state);
    EXPECT_THAT(bo.potHandler->potChipsList, IsEmpty()) << state;
  }
  EXPECT_FALSE(bo.potHandler->potBGImg->isVisible());
}

TEST_F(Hand, AnActionWithoutAResponseShowsNothing) {
  // The envelope has no response object at all, which is why it goes in whole through Receive. The
  // call must leave both the seat's state and the table pot untouched.
  Receive(Json("{'event':'call','status':'success'}"));
  Settle();
  EXPECT_EQ(Seat(0).potHandler->potStates, PotHandler::PotStates::nostate);
  EXPECT_EQ(Table().tablePot, 0);
}

TEST_F(Hand, AReturningPlayerFindsCardsBetsAndTurnAsTheyWere) {
  // Set to the opposite of what is expected, so that PLAYING below proves the relogin set it.
  Game().gameStates = GameStates::NOTPLAYING;
  const QString look =
      Look(9,
           "{'uid':'me','seat':4,'coins':'4800','is_ingame':true,'turn_timer':6}," +
               Gamer("bo", 0, 4700, true),
           "'dealer_seat':'bo','pot':500,'shared_cards':[61,29,13],"
           "'cards':{'4':[45,43],'0':[0,0]},"
           "'user_ontable_chips':[{'uid':'me','chips':200,'action':'call'},"
           "{'uid':'bo','chips':300,'action':'raise'}]");
  Enter(look, "relogin", "{'unseat':true}");
  Reply("prompt", "{}");
  // This prompt carries its fields beside the event name instead of inside a response, and the
  // buttons must still appear.
  Receive(Json("{'event':'prompt','status':'success','fold':true,'call':'100'}"));
  Settle();
  Advance(1.1);  // for the pot to count up

  EXPECT_EQ(Game().gameStates, GameStates::PLAYING);
  EXPECT_THAT(Codes(Seat(4).localCardsList), ElementsAre(45, 43));
  EXPECT_THAT(Codes(Seat(0).localCardsList), ElementsAre(0, 0));
  EXPECT_THAT(Board(), ElementsAre(61, 29, 13));
  EXPECT_EQ(Seat(4).player->potChips, 200);
  EXPECT_EQ(Seat(0).potHandler->potStates, PotHandler::PotStates::raise);
  EXPECT_TRUE(Seat(4).timerSlider->isVisible());
  // With 6 of 10 seconds left, 4 are used: 0.4 * 360 = 144 degrees. The ring keeps running during
  // the test, so this is a lower bound.
  EXPECT_GE(Seat(4).timerSlider->usedDegrees(), 144);
  EXPECT_TRUE(Table().felt->dealerGO->isVisible());
  EXPECT_TRUE(Table().playPanel->isVisible());
  EXPECT_EQ(Table().elements->potText->Text(), "$500");
}

TEST_F(Hand, TheThirdResetSinceInstallPointsOutTheStrengthBar) {
  Game().gameStates = GameStates::NOTPLAYING;
  // Starts as if one reset had already been counted. The next reset is the second and shows
  // nothing, the one after is the third and shows the hint, and the fourth keeps it hidden.
  Stored().SetInt(Constants::HAND_STRENGTH_HINT_POPUP, 1);
  Table().elements->strengthBar->setVisible(true);
  Table().ResetTableData();
  EXPECT_FALSE(Table().elements->strengthBar->handStrengthHintPopup->isVisible());
  Table().ResetTableData();
  EXPECT_TRUE(Table().elements->strengthBar->handStrengthHintPopup->isVisible());
  Table().elements->strengthBar->HandStrengthHintPopupState(false);
  Table().ResetTableData();
  EXPECT_FALSE(Table().elements->strengthBar->handStrengthHintPopup->isVisible());
}

TEST_F(Hand, EveryCardHasAFaceAndBothAcesLookAlike) {
  std::set<QString> faces;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 14; ++rank) {
      // The code is built as suit * 16 + rank: suit 3 with rank 13 is 61. Sprite folders count
      // suits from 0, hence the suit - 1 below.
      CardUI* card = CardUI::Deal(Table().felt->cardTemplate, suit << 4 | rank,
                                  Table().felt->sharedCardParent);
      faces.insert(card->Sprite());
      if (rank == 1) {
        EXPECT_EQ(card->Sprite(), QString("Cards/%1/a").arg(suit - 1));
      }
    }
  }
  faces.insert(
      CardUI::Deal(Table().felt->cardTemplate, 0, Table().felt->sharedCardParent)->Sprite());
  Step(2);
  // 4 suits of 14 ranks make 56 codes, but ranks 1 and 14 share the ace, which leaves 52 faces;
  // the back is the 53rd.
  EXPECT_EQ(faces.size(), 53);
  EXPECT_TRUE(faces.contains("Cards/3/10"));
  EXPECT_TRUE(faces.contains("Cards/back"));
}

TEST_F(Hand, TheTableMenuOpensTheTenHandsStrongestFirstAndTheirCloseClicks) {
  screen.Tap("menu");
  Step();
  screen.Tap("info");
  Step();
  auto* firstRow = FindIn<CardHolder>(Game().popupParent);
  ASSERT_TRUE(firstRow);
  std::vector<int> ranks;
  for (QQuickItem* item : firstRow->parentItem()->childItems()) {
    // The cast to a reference throws if a sibling is not a CardHolder, so a stray item among the
    // rows fails the test.
    auto& row = dynamic_cast<CardHolder&>(*item);
    ranks.push_back(row.handType);
    EXPECT_EQ(row.cards.size(), 5);
    EXPECT_THAT(row.index, testing::AllOf(testing::Ge(1), testing::Le(5)));
  }
  EXPECT_EQ(ranks, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_THAT(screen.Texts(), testing::IsSupersetOf({"Royal Flush", "Pair", "High Card"}));

  audio->played.clear();
  screen.Tap("close");
  Step(2);
  // Exactly one click: a close button that sounded twice would fail here.
  EXPECT_THAT(audio->played, ElementsAre("click"));
  EXPECT_FALSE(FindIn<HandPopupManager>(Game().popupParent));
}

TEST_F(Hand, EachStepOfAHandHasItsSound) {
  audio->played.clear();
  Reply("gamestart", "{'room':{'pot':'150','gameId':'g2','gamers':[],'dealer_seat':'bo'}}");
  Reply("deal", "{'deals':[[4,[45,43]]]}");
  Reply("moveturn",
        "{'uid':'me','countdown':10,'prompt':{'fold':true,'check':true,"
        "'raise':'0,200,5000'}}");
  Settle();
  // The slider can be moved only once the prompt above has offered a raise.
  screen.Slide("raiseSlider", 3);
  for (const char* event : {"check", "fold"}) Reply(event, "{'uid':'bo'}");
  Reply("call", "{'uid':'me','pot':'300','call':'100','chips':'4900'}");
  Reply("raise", "{'uid':'me','pot':'600','current_chips':'400','chips':'4600'}");
  Reply("all_in", "{'uid':'me','pot':'5200','raise':'4600','chips':'0'}");
  Settle();
  // Only presence is checked; order, repeats and further sounds do not matter.
  EXPECT_THAT(audio->played, testing::IsSupersetOf({"shuffle", "deal", "turn", "coins_slider",
                                                    "check", "fold", "bet", "raise", "allin"}));
  EXPECT_TRUE(Seat(4).allInEffect->isVisible());
}

class BuyIn : public TableTest {
 protected:
  // The wallet is set before the seat is taken, because the popup works out its slider range and
  // start from it when it opens.
  void Open(const QString& mainchips, int minCoins, int maxCoins, int bigBlind, int seat = 2) {
    LocalPlayer().mainchips = mainchips;
    Enter(Look(5, "",
               QString("'options':{'max_seats':5,'big_blind':%1,'small_blind':%2,"
                       "'min_coins':%3,'max_coins':%4}")
                   .arg(bigBlind)
                   .arg(bigBlind / 2)
                   .arg(minCoins)
                   .arg(maxCoins)));
    Seat(seat).TakeSeat();
    Step(2);
  }

  BuyIntoGame* Popup() { return FindIn<BuyIntoGame>(Engine::instance().Canvas()); }
};

TEST_F(BuyIn, TheSliderCountsInBigBlindsFromTheLeastBuyIn) {
  const struct {
    const char* mainchips;
    int min, max, step;
    double top, start;
    const char* buyIn;
    bool canPlay;
  } cases[] = {
      {"2350", 1000, 5000, 100, 40, 13, "$2.3K", true},
      {"90000", 1000, 5000, 100, 40, 40, "$5K", true},
      {"500", 1000, 5000, 100, 40, 0, "$1K", false},
      {"90000", 1000, 5000, 0, 0, 0, "$1K", true},
      {"90000", 1000, 5050, 300, 13, 13, "$4.9K", true},
  };
  for (const auto& [mainchips, min, max, step, top, start, buyIn, canPlay] : cases) {
    Open(mainchips, min, max, step);
    BuyIntoGame& popup = *Ref(Popup());
    EXPECT_EQ(popup.buyInSlider->maxValue(), top) << mainchips << ' ' << step;
    EXPECT_EQ(popup.buyInSlider->value(), start) << mainchips << ' ' << step;
    EXPECT_EQ(popup.buyInCoinsText->Text(), buyIn) << mainchips << ' ' << step;
    // Exactly one of the two buttons shows: play if the wallet covers the least buy-in, otherwise
    // buy.
    EXPECT_EQ(popup.playBtn->isVisible(), canPlay) << mainchips;
    EXPECT_NE(popup.buyBtn->isVisible(), canPlay) << mainchips;
    screen.Tap("close");
    Step();
  }
}

TEST_F(BuyIn, PlaySendsTheSeatAndAnyAnswerForItClosesThePopup) {
  Open("2450", 1000, 5000, 100, 0);
  // 2450 starts the slider at 14 steps, or 2400; one step down gives the 2300 sent below.
  screen.Tap("minus");
  Step();
  screen.Tap("takeseat");
  Step();
  EXPECT_THAT(TakeRequests(),
              ElementsAre(Json("{'event':'takeseat','data':{'seat':0,'chipsinhand':'2300'}}")));
  EXPECT_FALSE(Popup()->playBtn->interactable());
  // An answer for seat 3 belongs to someone else's request and must leave the popup open. Only one
  // for seat 0, the seat asked for, closes it, even though it is a refusal.
  Refuse("takeseat", "seatTaken", "{'where':3}");
  Step();
  EXPECT_NE(Popup(), nullptr);
  Refuse("takeseat", "seatTaken", "{'where':0}");
  Settle();
  Step();
  EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
}  // namespace quellmoor
