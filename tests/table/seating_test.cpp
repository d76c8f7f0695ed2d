/*
 * Checks how the table builds and turns its seats from the look in an entry reply, and how the
 * player sits down, stands up, leaves or switches tables. The tests feed a reply, let it settle
 * and give popups and movements some time before they look at the scene. What the player may do
 * comes from the commands sent along with the look, and a refused request must lift the loading
 * overlay and leave the player a way on. The last tests compare the card test panel on a
 * production and a development table.
 */
#include "table/seats/seat_placement.h"
#include "table_test.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Seating = TableTest;

// Qt reports an item as not visible when one of its ancestors is hidden, so a hidden parent gives
// 0 however many children it has.
int VisibleChildren(const QQuickItem* parent) {
  return static_cast<int>(std::ranges::count_if(parent->childItems(), &QQuickItem::isVisible));
}

TEST_F(Seating, EachEntryBuildsTheTableAnewFromTheLook) {
  const QString look = Look(9, Gamer("me", 4, 5000, true) + ',' + Gamer("bo", 0, 5000, true),
                            "'pot':500,'shared_cards':[17,'36']");
  for (const char* event : {"entergame", "relogin", "entergame"}) {
    Enter(look, event, "{'unseat':true}");
    Step();
    EXPECT_EQ(Table().playersList.size(), 9) << event;
    // findChildren searches the whole object tree below the table, so seats left over from the
    // entry before would be counted here even if the list had let go of them.
    EXPECT_EQ(Table().findChildren<PlayerController*>().size(), 9) << event;
    EXPECT_EQ(Table().playersList_Count.size(), 2) << event;
    EXPECT_EQ(VisibleChildren(Table().felt->sharedCardParent), 2) << event;
    EXPECT_TRUE(Table().elements->potGO->isVisible()) << event;
    // The local seat says "You" in place of the name, also when it is restored.
    EXPECT_FALSE(Seat(4).playerNameText->isVisible()) << event;
    EXPECT_TRUE(Seat(0).playerNameText->isVisible()) << event;
  }

  // A smaller look with no pot and no cards must leave nothing of the nine-seat table behind.
  Enter(Look(5, Gamer("bo", 1)));
  Step();
  EXPECT_EQ(Table().findChildren<PlayerController*>().size(), 5);
  EXPECT_EQ(VisibleChildren(Table().felt->sharedCardParent), 0);
  EXPECT_FALSE(Table().elements->potGO->isVisible());
  for (const auto& seat : Table().playersList) {
    EXPECT_EQ(seat->parentItem(), Table().felt->seatPositions_5.at(seat->player->localPosition));
  }
}

// The middle place is half the seat count rounded down, and the other places follow from seat -
// local + middle, wrapped around the table. For seat 0 with the local player at seat 3 of five
// that is 0 - 3 + 2 = -1, which wraps to 4.
TEST_F(Seating, SeatsTurnSoThatTheLocalPlayerSitsInTheMiddle) {
  const struct {
    int seats;
    int local;
    std::vector<std::pair<int, int>> placeOfSeat;
  } cases[] = {
      {5, 3, {{3, 2}, {0, 4}, {4, 3}}},
      {9, 7, {{7, 4}, {0, 6}, {8, 5}}},
      {5, 0, {{0, 2}, {3, 0}, {4, 1}}},
      // A seat number remembered from a larger table counts as 0.
      {5, 7, {{0, 2}, {3, 0}, {4, 1}}},
  };
  for (const auto& [seats, local, placeOfSeat] : cases) {
    for (const auto& [seat, place] : placeOfSeat) {
      EXPECT_EQ(PlaceOfSeat(seat, local, seats), place) << seats << ' ' << local << ' ' << seat;
    }
  }

  // The same stale seat number, now through a real entry, where it must also cause no warning.
  Game().localPlayerPositionIndex = 7;
  Enter(Look(5, Gamer("bo", 3)));
  EXPECT_EQ(Seat(3).player->localPosition, 0);
  EXPECT_EQ(Seat(0).player->localPosition, 2);
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(Seating, OnlyAVipShowsAFrame) {
  // A null, the text nonvip and a missing key are three ways of having no VIP status.
  Enter(Look(5, "{'uid':'a','seat':0,'vip':null},{'uid':'b','seat':1,'vip':'nonvip'}," +
                    QString("{'uid':'c','seat':2,'vip':'silver'},{'uid':'d','seat':3}")));
  const auto shown = [this](int seat) {
    std::vector<bool> frames;
    for (const QQuickItem* frame : Seat(seat).vipFrames) frames.push_back(frame->isVisible());
    return frames;
  };
  for (const int seat : {0, 1, 3}) EXPECT_THAT(shown(seat), Not(Contains(true))) << seat;
  EXPECT_THAT(shown(2), ElementsAre(false, true, false));
}

TEST_F(Seating, TakingASeatClosesTheBuyInAndTurnsTheTable) {
  Enter(Look(9));
  Seat(7).TakeSeat();
  Step(2);
  EXPECT_THAT(screen.OpenPopups(), Contains("_GameTypes/SelectCoinsPanel"));
  screen.Tap("takeseat");
  Step();
  // The amount equals the look's max_coins, as the test confirms the panel without changing what
  // it proposes.
  EXPECT_THAT(TakeRequests(),
              ElementsAre(Json("{'event':'takeseat','data':{'seat':7,'chipsinhand':'10000'}}")));

  Reply("takeseat", "{'where':7,'profile':" + Gamer("me", 7) +
                        ",'look':{'viewers_count':0},'cmds':{'unseat':true}}");
  Settle();
  EXPECT_THAT(screen.OpenPopups(), Not(Contains("_GameTypes/SelectCoinsPanel")));
  EXPECT_EQ(Game().localPlayerPositionIndex, 7);
  EXPECT_EQ(Seat(7).player->localPosition, 4);
  EXPECT_EQ(Seat(1).sittingState, SittingState::INVITE);
  EXPECT_EQ(Table().elements->waitingText->Text(), "Waiting for other players");
  // The place number changes with the reply, but the seat item is looked for under its new parent
  // only after time for the turn has passed.
  Advance(0.3);
  EXPECT_EQ(Seat(7).parentItem(), Table().felt->seatPositions_9.at(4));
}

TEST_F(Seating, AServerStandUpOffersChipsOnlyToWhoDidNotChooseIt) {
  Game().LoadingPopupState(false, true);
  const QString standUp =
      "{'profile':" + Gamer("me", 4, 0) + ",'look':{},'cmds':{'takeseat':true}}";
  // The minimum buy-in is 1000, so 100000 chips lead to the coin panel and 500 to the shop. A
  // player who asked to stand up gets neither.
  for (const auto& [mainchips, chosen, popup] : std::vector<std::tuple<const char*, bool, QString>>{
           {"100000", false, "_GameTypes/SelectCoinsPanel"},
           {"500", false, "_InApp/ShopPopup"},
           {"100000", true, ""}}) {
    Enter(Look(9, Gamer("me", 4) + ',' + Gamer("bo", 0)), "entergame", "{'unseat':true}");
    LocalPlayer().mainchips = mainchips;
    if (chosen) {
      screen.Tap("menu");
      Step();
      screen.Tap("unseat");
      EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'unseat','data':{}}")));
    }
    Reply("unseat", standUp);
    Settle();
    EXPECT_EQ(Seat(4).sittingState, SittingState::READYTOSIT);
    EXPECT_EQ(Seat(0).sittingState, SittingState::SIT);
    // The wait matters for the case without an offer too: a check made at once could miss a popup
    // that opens later.
    Advance(1.1);
    // The store's popups are built elsewhere; that it was asked for shows in the warning.
    QStringList popups = screen.OpenPopups() + TakeWarnings();
    const bool offered = std::ranges::any_of(popups, [](const QString& text) {
      return text.contains("SelectCoinsPanel") || text.contains("ShopPopup");
    });
    EXPECT_EQ(offered, !popup.isEmpty()) << mainchips << chosen;
    if (!popup.isEmpty()) {
      EXPECT_TRUE(popups.filter(popup).size() > 0) << popups.join(' ').toStdString();
    }
    Popups().DisablePopup(true);
  }
}

class Leaving : public TableTest {
 protected:
  Leaving() { Enter(Look(9, Gamer("me", 4) + ',' + Gamer("bo", 0)), "entergame", Seated()); }

  static QString Seated() { return "{'unseat':true,'switchtable':true}"; }

  /// Opens the menu and taps there.
  void Choose(const QString& action) {
    screen.Tap("menu");
    Step();
    // The word open names no button here; it stops at the opened menu.
    if (action != "open") screen.Tap(action);
    Step();
  }

  bool Loading() const { return Game().loadingPopup->isVisible(); }

  // The same leave reply ends both a leave and a table switch. What the player chose before
  // decides whether it leads to the main menu or loads the game scene again.
  void ReplyLeave() {
    Reply("leave", "{'profile':{'uid':'me','mainchips':'104000'},'look':{'viewers_count':0}}");
    Settle();
    Step();
  }
};

TEST_F(Leaving, TheMenuShowsTheStakesAndOnlyTheAllowedWays) {
  Choose("open");
  EXPECT_EQ(Table().exitPanel->bootAmountText->Text(), "$50/$100");
  EXPECT_TRUE(Table().exitPanel->unseatBtn->isVisible());
  EXPECT_TRUE(Table().exitPanel->newTableBtn->isVisible());
  screen.Tap("close");
  // The two buttons follow the commands of the latest entry, so an empty set hides both.
  Enter(Look(9, Gamer("me", 4)), "entergame", "{}");
  Choose("open");
  EXPECT_FALSE(Table().exitPanel->unseatBtn->isVisible());
  EXPECT_FALSE(Table().exitPanel->newTableBtn->isVisible());
}

TEST_F(Leaving, LeavingGoesToTheMenuWithTheChipsBack) {
  Choose("leave");
  EXPECT_TRUE(Loading());
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'leave','data':{}}")));
  ReplyLeave();
  EXPECT_EQ(ActiveScene(), Constants::MAIN_MENU_SCENE);
  EXPECT_EQ(LocalPlayer().mainchips, "104000");
  EXPECT_EQ(LocalPlayer().coins, "0");
  TakeWarnings();
}

TEST_F(Leaving, ASwitchLoadsTheTableAgainAndALaterLeaveGoesToTheMenu) {
  Choose("newtable");
  EXPECT_TRUE(Loading());
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'switchtable','data':{'cardbar':true}}")));
  ReplyLeave();
  EXPECT_EQ(ActiveScene(), Constants::GAME_SCENE);
  EXPECT_TRUE(Network().isSwitching);

  Step();
  Enter(Look(5, Gamer("me", 1)), "entergame", Seated());
  EXPECT_FALSE(Loading());
  // The flag outlives the reload and is cleared by the entry. If it stayed set, the leave below
  // could be taken for another switch.
  EXPECT_FALSE(Network().isSwitching);
  Choose("leave");
  ReplyLeave();
  EXPECT_EQ(ActiveScene(), Constants::MAIN_MENU_SCENE);
  TakeWarnings();
}

TEST_F(Leaving, ARefusalLiftsTheOverlayAndTheMenuStillLeadsOut) {
  for (const char* action : {"leave", "newtable"}) {
    Choose(action);
    ASSERT_TRUE(Loading()) << action;
    // Dropped here so that the last comparison sees nothing but the final leave.
    TakeRequests();
    // The menu action newtable goes to the server as switchtable, so the refusal has to name that
    // event.
    Refuse(action == QString("leave") ? "leave" : "switchtable", "tableNotFound");
    Settle();
    EXPECT_FALSE(Loading()) << action;
    EXPECT_FALSE(Network().isSwitching) << action;
    EXPECT_EQ(ActiveScene(), Constants::GAME_SCENE);
    screen.Tap("close");
  }
  // Past a refusal the menu offers the way out that needs no server, and "leave" still works.
  Choose("open");
  EXPECT_TRUE(Table().exitPanel->exitBtn->isVisible());
  screen.Tap("leave");
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'leave','data':{}}")));
  ReplyLeave();
  EXPECT_EQ(ActiveScene(), Constants::MAIN_MENU_SCENE);
  TakeWarnings();
}

TEST_F(Seating, ARefusedEntryLiftsTheOverlayAndBuildsNothing) {
  for (const char* event : {"entergame", "relogin"}) {
    // The overlay is put up by hand, so that its absence afterwards shows that the refusal took it
    // down.
    Game().LoadingPopupState(true, true);
    Refuse(event, "tableFull");
    Settle();
    EXPECT_FALSE(Game().loadingPopup->isVisible()) << event;
    EXPECT_THAT(screen.Texts(), Contains("Error - " + QString(event))) << event;
    EXPECT_THAT(Table().playersList, IsEmpty());
  }
}

}  // namespace
}  // namespace quellmoor

namespace quellmoor {
namespace {

// Built on GameTest and not on TableTest, whose constructor would open the scene itself, so that
// the server type can be chosen first.
class ReleaseTable : public GameTest {
 protected:
  ReleaseTable() : GameTest(ServerType::PROD) {}
};

TEST_F(ReleaseTable, HasNoCardTestPanel) {
  OpenScene(Constants::GAME_SCENE);
  EXPECT_EQ(FindIn<ui::InputField>(Engine::instance().Scene()), nullptr);
  TakeWarnings();
}

TEST_F(Seating, TheDevelopmentTableSendsTheTypedCardsAsTheyStand) {
  screen.Tap("cardTest");
  Step();
  // Both calls below send this one field as typed, capitals and space included.
  screen.Type("inputField", "As Kd");
  Table().elements->SetPlayerCard();
  Table().elements->SetDealCard();
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'setCards','data':{'cards':'As Kd'}}"),
                                          Json("{'event':'dealCards','data':{'cards':'As Kd'}}")));
}

}  // namespace
}  // namespace quellmoor
