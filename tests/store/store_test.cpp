/*
 * Drives purchases, video rewards, the fortune wheel and offer badges from the open menu, by
 * tapping controls and feeding server replies. The fixture fills the configuration and the pack
 * list before it opens the menu, so the tests start from the same store. Requests are read back
 * through a helper that empties the queue, which makes a repeated check count what went out since
 * the previous one. Tests that provoke warnings take them before they end, since the base fixture
 * fails a test that leaves some behind.
 */
#include "lobby/menu_test.h"
#include "platform/services/outside_services.h"
#include "store/in_app_manager.h"
#include "store/offers/offer.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The main menu of a player who has 12,000 chips, with a store that sells one pack of gems and
/// the first-time pack.
class StoreTest : public MenuTest {
 protected:
  StoreTest() {
    Config& config = Configuration();
    config.vip_Bronze.gems = "500";
    config.vip_Silver.gems = "2000";
    config.vip_Gold.gems = "6000";
    config.videoSeenReward = "500";
    InAppManager::instance().inAppList = ListOf(Json(
        "[{'package_name':'pack_1','gems':'40'},{'package_name':'first_time','chips':'2000000'}]"));
    InAppManager::instance().InitializePurchasing();
    OpenMenu();
  }

  // Empties the whole queue, so requests of other events are dropped along with those returned. A
  // second call for the same event therefore sees what was sent in between, not the earlier ones
  // again.
  std::vector<JsonValue> Sent(const QString& event) {
    std::vector<JsonValue> sent;
    for (JsonValue& request : TakeRequests()) {
      if (request["event"].Text() == event) sent.push_back(std::move(request));
    }
    return sent;
  }

  void SignInAgain() {
    Reply("login", "{'profile':{'uid':'me'}}");
    Step();
  }
};

TEST_F(StoreTest, APaidPurchaseIsSentAfterADropUntilTheServerAnswersIt) {
  QStringList reports;
  Services().ReportTo([&](const QString& line) { reports << line; });
  http->pages.clear();  // so that the recovery waits for the network, on this screen
  Tap("shop");
  Tap("BuyCoins");
  socket->Close();
  // The fake socket just queues its Close event, so a frame has to run before the purchase for the
  // client to learn of the drop.
  Step();
  screen.Tap("sandboxBuy");
  Step(2);
  EXPECT_THAT(Sent("purchase_package"), IsEmpty());

  // The fake ignores the address. Its Open event is queued ahead of the login reply that follows,
  // so the client takes them in that order.
  socket->Connect({});
  SignInAgain();
  const std::vector<JsonValue> sent = Sent("purchase_package");
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_EQ(sent[0]["data"]["packagename"].Text(), "pack_1");
  EXPECT_EQ(sent[0]["data"]["orderId"]["Store"].Text(), "sandbox");

  // Unanswered, it goes out once more at the next sign-in; the server calls a repeat "existOrder".
  SignInAgain();
  // The check above emptied the queue, so this one request is a fresh send and not the first seen
  // twice.
  EXPECT_THAT(Sent("purchase_package"), SizeIs(1));
  Refuse("purchase_package", "existOrder");
  SignInAgain();
  EXPECT_THAT(Sent("purchase_package"), IsEmpty());
  // Sent three times in all, it is one purchase to the attribution.
  EXPECT_EQ(reports.count("[attribution] event af_purchase"), 1);
  // The callback holds a reference to the local list of reports, so it is taken out before that
  // list goes out of scope.
  Services().ReportTo({});
  TakeWarnings();
}

TEST_F(StoreTest, ACancelledPurchaseSendsNothingAndFreesTheOffer) {
  Tap("shop");
  Tap("BuyCoins");
  screen.Tap("sandboxCancel");
  Step(2);
  EXPECT_THAT(Sent("purchase_package"), IsEmpty());
  EXPECT_TRUE(std::ranges::any_of(screen.Texts(), [](const QString& text) {
    return text.startsWith("PurchaseFailureReason: ");
  }));
}

TEST_F(StoreTest, OneVideoRewardIsCreditedOnceWhateverViewsAreOpen) {
  LocalPlayer().dailyVideoRemaining = 3;
  Tap("video");
  // A second view is opened over the video one before the reply arrives. Were the bonus added once
  // per open view, 12000 chips would become 13000 instead of 12500, and the three remaining videos
  // would drop by more than one.
  Popups().OpenOneTimePromoBonusPopup(false);
  Step(2);
  Reply("video_rewards", "{'bonus':'500','dailyvideoseen':'1'}");
  Step();
  EXPECT_EQ(LocalPlayer().mainchips, "12500");
  EXPECT_EQ(LocalPlayer().dailyVideoRemaining, 2);
}

TEST_F(StoreTest, ARefusedSpinFreesTheButtonsAndWaitsAsTheServerSays) {
  Registry().fortuneWheelJSON = Json("{'tables':[{'id':1,'type':'coins','coins':'5'}]}");
  Tap("fortunewheel");
  Tap("luckySpin");
  Refuse("spinnroll", "spinNRollTime", "{'time':100}");
  Step();
  // Two frames, a thirtieth of a second, run between the refusal and this check, well within the
  // tolerance. The 100 seconds are one minute and forty, hence a text that begins with "01m ".
  EXPECT_NEAR(Registry().fortuneWheelDate, 100, 0.1);
  EXPECT_TRUE(std::ranges::any_of(screen.Texts(),
                                  [](const QString& text) { return text.startsWith("01m "); }));
  Tap("close");
  EXPECT_THAT(screen.OpenPopups(), Not(Contains("FortuneWheel/FortuneWheelPanel")));
  TakeWarnings();
}

TEST_F(StoreTest, ListsLongerOrShorterThanTheTemplatesShowWhatThereIs) {
  JsonList packs, days;
  for (int i = 1; i <= 9; ++i) {
    packs.push_back(Json(QString("{'package_name':'pack_%1','gems':'%1'}").arg(i)));
    days.push_back(Json(QString("{'id':%1,'day':'%1','chips':'100'}").arg(i)));
  }
  // Nine packs and nine days are more than the fixture's list holds, while the promotions and
  // level rewards are emptied and the wheel has a single prize. The views must follow the data in
  // both directions.
  InApp().inAppList = packs;
  InApp().oneTimePromoList.clear();
  Registry().weeklyBonus = days;
  Registry().levelRewards.clear();
  Configuration().dailyLogin = 12;
  Registry().fortuneWheelJSON = Json("{'tables':[{'id':1,'type':'coins','coins':'5'}]}");

  // Counts the controls that the screen reports under a name, which can be fewer than the items
  // that exist.
  const auto shown = [&](const QString& name) {
    const JsonValue controls = screen.Look()["controls"];
    return std::ranges::count_if(controls, [&](const JsonValue& control) {
      return std::ranges::any_of(control["names"],
                                 [&](const JsonValue& each) { return each.Text() == name; });
    });
  };
  Tap("shop");
  // Those beyond the panel's edge are a scroll away.
  EXPECT_EQ(screen.Read("shopTile").Count(), 9);
  EXPECT_LT(shown("BuyCoins"), 9);
  Tap("close");
  Tap("weeklybonus");
  EXPECT_EQ(shown("day"), 9);
  Tap("close");
  const std::function<void()> openers[] = {
      [] { Popups().OpenOneTimePromoBonusPopup(false); },
      [] { Popups().OpenLevelUpgradedPopup(false); },
      [] { Popups().OpenFortuneWheel(false); },
  };
  for (const auto& open : openers) {
    open();
    Advance(3.5);  // the promotion's close button waits
    // Exactly one popup here also proves that the one opened in the previous pass was closed.
    EXPECT_THAT(screen.OpenPopups(), SizeIs(1));
    Tap("close");
  }
}

/// A player who has bought nothing yet.
class FirstPurchase : public StoreTest {
 protected:
  // The base constructor has already opened the menu by now, so the flag changes while the menu is
  // up.
  FirstPurchase() { Configuration().firstPurchase = true; }

  /// Pays in the store's sandbox for what was chosen, which goes to the server.
  void Pay() {
    screen.Tap("sandboxBuy");
    Step(2);
    // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
    // runs on.
    ASSERT_THAT(Sent("purchase_package"), SizeIs(1));
  }

  void BuyFromTheOffer() {
    Popups().OpenFirstPurchasePopup(true);
    Step();
    Tap("purchase");
    Pay();
  }
};

// Three purchases separate the cases. An ordinary pack that is credited leaves the offer
// available, a refused first-time pack leaves the flag set, and a credited one, 12000 + 2000000 =
// 2012000 chips, stops the offer from opening.
TEST_F(FirstPurchase, OnceTheServerHasCreditedTheFirstTimePackItIsNotOfferedAgain) {
  Tap("shop");
  Tap("BuyCoins");
  Pay();
  Reply("purchase_package", "{'gems':'60'}");
  BuyFromTheOffer();
  Refuse("purchase_package", "invalidPurchase");
  EXPECT_TRUE(Configuration().firstPurchase);

  BuyFromTheOffer();
  Reply("purchase_package", "{'mainchips':'2012000'}");
  OpenMenu();  // back from a table, without a new sign-in
  Popups().OpenFirstPurchasePopup(true);
  Step();
  EXPECT_THAT(screen.OpenPopups(), IsEmpty());
}

TEST(OfferBadge, TruncatesTheShareOnlyAfterItIsTaken) {
  struct Badge {
    const char* chips;
    const char* oldchips;
    qint64 extra;
    qint64 off;
  };
  // 1290 / 1000 - 1 is just below 0.29 in double precision.
  for (const auto& [chips, oldchips, extra, off] :
       {Badge{"1290", "1000", 28, 22}, Badge{"1200000", "1000000", 20, 16}}) {
    // The two percentages have different bases. For 1290 against 1000 the extra is 290/1000, while
    // the share off is 290/1290 = 22.48%, cut to 22. For the second badge 200000/1200000 = 16.67%
    // is cut to 16, not rounded to 17.
    const Offer offer(Json(QString("{'chips':'%1','oldchips':'%2'}").arg(chips, oldchips)));
    EXPECT_EQ(offer.Percent(false), extra) << chips;
    EXPECT_EQ(offer.Percent(true), off) << chips;
  }
  EXPECT_EQ(Offer(Json("{'chips':'500'}")).Multiplier(), 0);
}

// One spin as the server reports it, with the total that must appear. In the first case 1000 x 3 =
// 3000, 10% for vip makes 3300, and the daily 5.9 counts as 5% of that, which gives 3465. The last
// case exceeds what a signed 32-bit integer can hold.
struct Spin {
  const char* prize;
  const char* multiplier;
  int vip;
  double daily;
  const char* total;
};

void PrintTo(const Spin& spin, std::ostream* out) { *out << spin.total; }

class SpinTest : public StoreTest, public testing::WithParamInterface<Spin> {};

TEST_P(SpinTest, TheTotalAddsTheBonusesUpInFull) {
  const Spin& spin = GetParam();
  Registry().fortuneWheelJSON = Json(R"({'tables':[{'id':1,'type':'coins','coins':'5'},
    {'id':2,'type':'gems','gems':'2'}],'table_extra':[{'id':1,'extra':'1'},{'id':2,'extra':'3'}]})");
  Tap("fortunewheel");
  Tap("luckySpin");
  EXPECT_THAT(Sent("spinnroll"), SizeIs(1));
  // The wheel's listing gives extra 2 a factor of 3, yet the third case replies with 1 and expects
  // no tripling, so the reply's own factor counts. The balance of 9 is unrelated to the prize on
  // purpose: the player must end with the server's figure, not a sum worked out here.
  Reply("spinnroll", QString("{'spinnroll':{'id':1,'type':'coins','coins':'%1'},"
                             "'spinnroll_extra_id':2,'spinnroll_extra':'%2','vip_extra':%3,"
                             "'dailylogin':%4,'time':100,'gems':'1','mainchips':'9'}")
                         .arg(spin.prize, spin.multiplier)
                         .arg(spin.vip)
                         .arg(spin.daily));
  Advance(30);
  EXPECT_THAT(screen.Texts(), Contains(spin.total));
  EXPECT_EQ(LocalPlayer().mainchips, "9");
  TakeWarnings();
}

INSTANTIATE_TEST_SUITE_P(Store, SpinTest,
                         testing::Values(Spin{"1000", "3", 10, 5.9, "$3,465"},
                                         Spin{"1000", "3", 0, 0, "$3,000"},
                                         Spin{"3000000000", "1", 0, 0, "$3,000,000,000"}));

}  // namespace
}  // namespace quellmoor
