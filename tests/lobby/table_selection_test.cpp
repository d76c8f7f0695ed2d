/*
 * Opens the table popups by tapping named controls, then checks the text on screen and the
 * requests that go out. The fixture loads a small listing for each kind of game, with balances
 * that sit right at the limits. A test opens a popup, taps its way to a table and takes the
 * requests made since the last take. Settings and configuration are shared within a test, so what
 * one popup stores can show up in the next.
 */
#include "platform/device/settings_store.h"
#include "support/game_test.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class TableSelection : public GameTest {
 protected:
  // The balances meet the limits exactly: 1000 chips cover table 2 (1000) but miss table 1 (1001)
  // by one, and 10 gems just pay for a private table. Changing one of these numbers shifts what
  // the tests can reach.
  TableSelection() {
    LocalPlayer().mainchips = "1000";
    LocalPlayer().gems = "10";
    Config& config = Configuration();
    config.needGemsForPrivateTable = "10";
    config.holdemJSON = Json(R"([
      {'game_id':1,'max_seats':9,'timer_type':'fast','small_blind':500,'big_blind':1000,'min_coins':1001},
      {'game_id':2,'max_seats':9,'timer_type':'fast','small_blind':50,'big_blind':100,'min_coins':1000},
      {'game_id':3,'max_seats':6,'timer_type':'fast','small_blind':1},
      {'game_id':4,'max_seats':5,'small_blind':5},
      {'game_id':5,'max_seats':5,'timer_type':'fast','small_blind':9}])");
    config.omahaJSON = Json("[{'game_id':10,'max_seats':9,'timer_type':'fast'}]");
    config.variationJSON = Json("[{'game_id':20,'max_seats':9,'timer_type':'slow'}]");
    config.luckysevenJSON =
        Json("[{'game_id':30,'buyin_amount':5000},{'game_id':31,'buyin_amount':2000}]");
    // Table 40 asks for 9999 coins and is still expected to be entered with 1000 chips, so
    // min_coins must not bar a sit-and-go.
    config.sitngoJSON = Json(R"([
      {'game_id':40,'max_seats':9,'buyin_amount':100,'min_coins':9999,
       'winners':{'first':450,'second':270,'third':180}},
      {'game_id':41,'max_seats':5,'buyin_amount':100,'winners':{'first':350,'second':150}}])");
    config.privatetableJSON = Json(R"([
      {'game_id':50,'game_name':'variation','max_seats':9,'timer_type':'fast'},
      {'game_id':51,'game_name':'sit-and-go','max_seats':9,'timer_type':'fast'},
      {'game_id':52,'game_name':'holdem','max_seats':9,'timer_type':'fast'}])");
    config.eventsJSON = Json(R"([{'event_expiry':'2030-01-01T12:00:00.000Z',
      'event_games':[{'game_name':'holdem'},{'game_name':'omaha'}]}])");
  }

  // Two frames pass after opening and after each tap, so a tap meets the screen that the step
  // before it left. The member pointer lets a table of cases name its popup.
  void Open(void (PopupHandler::*open)(bool), const QStringList& taps = {}) {
    Game().LoadingPopupState(false, true);
    (Popups().*open)(true);
    Step(2);
    Tap(taps);
  }

  void Tap(const QStringList& names) {
    for (const QString& name : names) {
      screen.Tap(name);
      Step(2);
    }
  }
};

TEST_F(TableSelection, EachPopupAsksForTheChosenTable) {
  using P = PopupHandler;
  // The cases run in this order in one game. "five" leads to table 3, which has six seats; it has
  // the lowest blind of the short fast tables, so the earlier "plus" must not carry over. The next
  // case keeps those seats and reaches table 4, whose missing timer_type counts as slow.
  const struct {
    void (P::*open)(bool);
    QStringList taps;
    const char* event;
    int gameId;
    // What follows game_id in the request. The buy-in choice is kept per game: Hold'em turns it
    // off in the third case, and Omaha still expects it on.
    const char* options;
  } cases[] = {
      // clang-format off
      {&P::OpenHoldemTablesPopup, {"minus"}, "entergame", 2, "'buyInMax':true,'autoReBuy':false,'cardbar':true"},
      {&P::OpenHoldemTablesPopup, {"plus", "five"}, "entergame", 3, "'buyInMax':true,'autoReBuy':false,'cardbar':true"},
      // The seat toggle is remembered from the case before.
      {&P::OpenHoldemTablesPopup, {"slow", "maxbuyin"}, "entergame", 4, "'buyInMax':false,'autoReBuy':false,'cardbar':true"},
      {&P::OpenOmahaTablesPopup, {"autorebuy", "plus"}, "entergame", 10, "'buyInMax':true,'autoReBuy':true,'cardbar':true"},
      {&P::OpenVariationTablesPopup, {}, "entergame", 20, "'buyInMax':true,'autoReBuy':false,'cardbar':true"},
      {&P::OpenLucky7TablesPopup, {"maxbuyin"}, "entergame", 31, "'buyInMax':false,'autoReBuy':false,'cardbar':true"},
      {&P::OpenSitNGoTablesPopup, {}, "entergame", 40, "'cardbar':false"},
      {&P::OpenEventsTablesPopup, {}, "entergame", 5, "'buyInMax':true,'autoReBuy':false,'cardbar':true"},
      {&P::OpenPrivatePopup, {}, "hostprivategame", 52, "'buyInMax':false,'autoReBuy':false,'cardbar':true"},
      {&P::OpenPrivatePopup, {"sitngoToggle"}, "hostprivategame", 51, "'cardbar':false"},
      {&P::OpenPrivatePopup, {"variationToggle", "autorebuy"}, "hostprivategame", 50, "'buyInMax':false,'autoReBuy':false,'cardbar':true"},
      // clang-format on
  };
  for (const auto& [open, taps, event, gameId, options] : cases) {
    Open(open, taps + QStringList{"enter"});
    const QString request = QString("{'event':'%1','data':{'game_id':%2,%3}}")
                                .arg(event, QString::number(gameId), options);
    EXPECT_THAT(TakeRequests(), ElementsAre(Json(request)));
    EXPECT_TRUE(Game().loadingPopup->isVisible());
    Refuse(event, "lowChips");
    EXPECT_FALSE(Game().loadingPopup->isVisible());
  }
  // The default of -1 tells a stored "off" from a key that was not written.
  EXPECT_EQ(Stored().GetInt("maxbuyin_Luck7", -1), 0);
}

TEST_F(TableSelection, ATableBeyondTheBalanceOffersChipsUntilTheyArrive) {
  Open(&PopupHandler::OpenHoldemTablesPopup, {"plus"});
  EXPECT_THAT(screen.Texts(), Contains("$500 / $1K"));
  EXPECT_THAT(screen.Texts(), Contains("Get chips"));
  // Tap throws when it cannot reach the named control, so this proves that entering is not on
  // offer.
  EXPECT_ANY_THROW(screen.Tap("enter"));

  LocalPlayer().mainchips = "1001";
  Game().updateChipsAndGemsAction("");
  Tap({"enter"});
  EXPECT_EQ(TakeRequests().at(0)["data"]["game_id"], JsonValue(1));
}

TEST_F(TableSelection, NothingIsSentInMaintenanceOrWithoutTheGems) {
  LocalPlayer().gems = "9";
  Open(&PopupHandler::OpenPrivatePopup, {"enter"});
  EXPECT_THAT(screen.Texts(), Contains("Not enough gems."));

  Game().isServerInMaintenance = true;
  Open(&PopupHandler::OpenHoldemTablesPopup, {"enter"});
  EXPECT_THAT(screen.Texts(), Contains("Under maintenance"));
  // Nothing was taken in between, so this covers both the missing gem and the maintenance.
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(TableSelection, TheThirdPrizeShowsOnlyWhereThereIsOne) {
  Open(&PopupHandler::OpenSitNGoTablesPopup);
  EXPECT_THAT(screen.Texts(), Contains("$180"));
  Tap({"five"});
  EXPECT_THAT(screen.Texts(), Contains("$150"));
  EXPECT_THAT(screen.Texts(), Not(Contains("3rd prize")));
}

TEST_F(TableSelection, AnEventCountsDownAndCopesWithoutTables) {
  const QString noTables = GetLocalisedString("select_no_tables");
  // One hour before the event_expiry of 12:00 UTC gives the 60 minutes.
  Chance::instance().fixedWallTime = QDateTime({2030, 1, 1}, {11, 0}, Qt::UTC);
  Open(&PopupHandler::OpenEventsTablesPopup, {"game_2_Toggle"});
  EXPECT_THAT(screen.Texts(), Contains("Refresh in\n60 mins"));
  EXPECT_THAT(screen.Texts(), Contains(noTables));

  // An empty list, an object in place of a list, an entry that is no object, and an event with an
  // unknown game and no expiry must all end in the same message without a countdown.
  for (const char* listing : {"[]", "{'a':1}", "[7]", "[{'event_games':[{'game_name':'go'}]}]"}) {
    Configuration().eventsJSON = Json(listing);
    Open(&PopupHandler::OpenEventsTablesPopup);
    EXPECT_THAT(screen.Texts(), Contains(noTables)) << listing;
    EXPECT_THAT(screen.Texts().filter("Refresh in"), IsEmpty()) << listing;
  }
}

TEST_F(TableSelection, ACodeIsSentAsTypedAndOnlyOnce) {
  Open(&PopupHandler::OpenPrivatePopup, {"joinTableToggle", "join"});
  EXPECT_THAT(screen.Texts(), Contains("Please enter some text!!!"));
  screen.Type("inputField", " 4a ");
  Tap({"join"});
  Refuse("enterprivategame", "tableNotFound");
  EXPECT_ANY_THROW(screen.Tap("join"));
  // A single request proves two things: the empty field sent nothing, and the refused code was not
  // sent again. The blanks around 4a stay.
  EXPECT_THAT(TakeRequests(),
              ElementsAre(Json("{'event':'enterprivategame','data':{'code':' 4a '}}")));
}

TEST_F(TableSelection, EveryRulesHintOpensAndCloses) {
  using P = PopupHandler;
  for (const auto open : {&P::OpenHoldemInfoPopup, &P::OpenOmahaInfoPopup, &P::OpenSitngoInfoPopup,
                          &P::OpenLucky7InfoPopup, &P::OpenVariationInfoPopup,
                          &P::OpenEventsInfoPopup, &P::OpenTenToAceInfoPopup}) {
    Open(open, {"close"});
    EXPECT_THAT(screen.OpenPopups(), IsEmpty());
  }
}

}  // namespace
}  // namespace quellmoor
