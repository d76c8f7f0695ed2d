/*
 * Opens popups through the popup handler and checks what appears under the popup parent, how long
 * it stays and what its button does. One long test fills the player, configuration and store with
 * enough data for the openers in its table, then runs them one by one on an emptied screen. Time
 * moves just through Step and Advance, so animations and timeouts are exact. The last test needs
 * no fixture, since it calls a plain function that picks the menu's popup from its arguments.
 */
#include <functional>

#include "core/popups/general_popup.h"
#include "store/in_app_manager.h"
#include "support/game_test.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using PopupsTest = GameTest;

constexpr auto kDialog = "Extras/Title_Popup_General";
constexpr auto kMessage = "Extras/GeneralMessage_Prefab";

TEST_F(PopupsTest, MessageIsLiteralAndVanishesAfterTwoSeconds) {
  Popups().OpenGeneralMessage("<size=90>hello");
  Advance(1.9);
  EXPECT_THAT(screen.Texts(), ElementsAre("<size=90>hello"));
  Advance(0.2);
  EXPECT_THAT(screen.OpenPopups(), IsEmpty());
}

// DisablePopup destroys the message but leaves the general dialog, so a maintenance notice
// survives whatever popup replaces another.
TEST_F(PopupsTest, ReplacingDestroysTrackedPopupsButNotTheDialog) {
  Popups().OpenGeneralPopup(PopupType::Maintenance, true);
  Popups().OpenGeneralMessage("rising");
  EXPECT_THAT(screen.OpenPopups(), ElementsAre(kDialog, kMessage));
  Popups().DisablePopup(true);
  EXPECT_THAT(screen.OpenPopups(), ElementsAre(kDialog));
}

TEST_F(PopupsTest, MissingTemplateGivesNothing) {
  // A missing template is reported by a null result and one warning that names the path, not by an
  // exception.
  EXPECT_EQ(Popups().LoadPanel("No/Such", true), nullptr);
  EXPECT_THAT(TakeWarnings(),
              ElementsAre(testing::ResultOf(
                  [](const QString& line) { return line.contains("No/Such"); }, true)));
}

TEST_F(PopupsTest, EachDialogsButtonDoesItsOwnThing) {
  // Opens one dialog on an empty popup parent, taps its button and returns whether the dialog is
  // still open afterwards. The URL list is cleared first, so it holds what this tap opened. The
  // two waits let the dialog finish growing and shrinking.
  const auto press = [this](PopupType type) {
    DestroyChildren(Game().popupParent);
    device->openedUrls.clear();
    Popups().OpenGeneralPopup(type, true);
    Advance(0.4);
    screen.Tap("button");
    Advance(0.4);
    return screen.OpenPopups().contains(kDialog);
  };
  // Of these four dialogs just KickedOut closes on its button. The others stay, because the player
  // can't go on until the cause is gone.
  EXPECT_FALSE(press(PopupType::KickedOut));
  EXPECT_TRUE(press(PopupType::Maintenance));
  EXPECT_THAT(device->openedUrls, IsEmpty());
  EXPECT_TRUE(press(PopupType::UpdateApp));
  EXPECT_THAT(device->openedUrls, ElementsAre(Game().settings.appUrl));

  // Characters with a meaning in a URL must be escaped: "a+b &c" has to arrive as a%2Bb%20%26c, or
  // the & would start a new mail field.
  LocalPlayer().uid = "a+b &c";
  EXPECT_TRUE(press(PopupType::Blocked));
  EXPECT_THAT(device->openedUrls,
              ElementsAre("mailto:support@quellmoor.example?subject=Account%20Unblock%20Request%20-"
                          "%20Device%20ID%20%3A%20" +
                          device->UniqueId() + "%20Player%20ID%20%3A%20a%2Bb%20%26c&body="));
  EXPECT_THAT(audio->played, Contains("click"));
}

TEST_F(PopupsTest, ShrinkingDialogIsNeverDrawnMirroredOrFlat) {
  Popups().OpenGeneralPopup(PopupType::KickedOut, true);
  // The newest child of the popup parent is the dialog just opened.
  auto* dialog = qobject_cast<GeneralPopup*>(Game().popupParent->childItems().constLast());
  ASSERT_NE(dialog, nullptr);
  // Held as a reference because the panel is destroyed during the loop, and IsAlive must still be
  // able to ask about it.
  const Ref<QQuickItem> panel = dialog->popupTransform.get();
  Advance(0.4);
  screen.Tap("button");
  double smallest = 1;
  // Twenty frames are the upper limit; the loop normally ends when the closing dialog destroys its
  // panel.
  for (int frame = 0; frame < 20 && IsAlive(panel); ++frame) {
    smallest = std::min(smallest, panel->scale());
    // A negative scale would draw the panel mirrored and one near 0 would draw it flat, so below
    // 0.02 it has to be hidden.
    EXPECT_FALSE(panel->isVisible() && panel->scale() < 0.02) << panel->scale();
    Step();
  }
  EXPECT_LT(smallest, 0);  // the spring does swing past 0
  EXPECT_THAT(screen.OpenPopups(), IsEmpty());
}

TEST_F(PopupsTest, EveryOpenerShowsAFinishedPopup) {
  // From here to the table the test supplies what the popups display, since a popup with missing
  // data could show a raw key or log a warning.
  LocalPlayer().Update(
      Json("{'username':'Ada','mainchips':'12000','gems':'20','level':'1','exp':'0'}"));
  Config& config = Configuration();
  config.firstPurchase = true;
  config.videoSeenReward = "500";
  // The three tiers get the same figures, as the test checks that they can be shown and not how
  // they differ.
  for (VipTierConfig* tier : {&config.vip_Bronze, &config.vip_Silver, &config.vip_Gold}) {
    *tier = {.gems = "500",
             .Expiry = "30",
             .OnPurchase = "10",
             .onDailyBonus = "20",
             .onLuckySpin = "30"};
  }
  ServeListing("/referRewards", Json("{'data':[{'id':1,'level':1,'reward':5}]}"));
  InAppManager& store = InApp();
  store.inAppList = ListOf(Json(R"([{'package_name':'pack_1','name':'sale_offer','gems':'40'},
    {'package_name':'first_time_1','name':'sale_offer','chips':'9000','oldchips':'3000'},
    {'package_name':'sale_1','name':'sale_offer','chips':'5000','oldchips':'2500'}])"));
  // Both offer lists hold the third entry, sale_1, so the sale and promo popups have something to
  // sell.
  store.specialOffersList = {store.inAppList[2]};
  store.oneTimePromoList = store.specialOffersList;
  // Runs after the lists are filled, so the store starts with its offers in place.
  store.InitializePurchasing();
  Game().saleIndex = 0;
  PopupHandler& popups = Popups();
  // Wraps a response in a successful reply, for the openers that take their content from the
  // server.
  const auto reply = [](const QString& response) {
    return ReplyEnvelope(Json("{'status':'success','response':" + response + "}"));
  };
  // The path is compared as a prefix, so "_InApp/SalePopup_" accepts a template name with any
  // ending.
  const struct {
    const char* path;
    std::function<void()> open;
  } openers[] = {
      {"SpecialGift/SpecialGiftPanel", [&] { popups.OpenSpecialGiftPopup(true); }},
      {"_InApp/ShopPopup", [&] { popups.OpenShopPopup(true); }},
      {"_GameTypes/Holdem_SelectCoins_Popup", [&] { popups.OpenHoldemTablesPopup(true); }},
      {"_GameTypes/Events_SelectCoins_Popup", [&] { popups.OpenEventsTablesPopup(true); }},
      {"_GameTypes/Omaha_SelectCoins_Popup", [&] { popups.OpenOmahaTablesPopup(true); }},
      {"_GameTypes/Variation_SelectCoins_Popup", [&] { popups.OpenVariationTablesPopup(true); }},
      {"_GameTypes/SitNGo_SelectCoins_Popup", [&] { popups.OpenSitNGoTablesPopup(true); }},
      {"_GameTypes/Lucky7_SelectCoins_Popup", [&] { popups.OpenLucky7TablesPopup(true); }},
      {"FortuneWheel/FortuneWheelPanel", [&] { popups.OpenFortuneWheel(true); }},
      {"Profile/ProfilePanel", [&] { popups.OpenProfilePopup(Registry().player, true); }},
      {"Friend/InviteFriendResponserPanel",
       [&] {
         popups.OpenInviteFriendPopup(
             reply("{'game_name':'holdem','room':3,'game_id':1,'big_blind':100,"
                   "'profile':{'uid':'f1','name':'Bea','avatar':'2'}}"),
             true);
       }},
      {"Extras/Title_Popup_Support", [&] { popups.OpenSupportPopup(); }},
      {"Language/Title_Popup_Language", [&] { popups.OpenLanguagePopup(); }},
      {"Extras/Title_Popup_Repair", [&] { popups.OpenRepairPopup(); }},
      {"Language/Title_Popup_LanguageSettings", [&] { popups.OpenLanguageSettingsPopup("es"); }},
      {"_GameTypes/Title_Popup_SitNGoWinner",
       [&] {
         popups.OpenSitnGoWinnerPopup(reply("{'reward':500,'rank':1,'exp':20,'mm':false}"), true);
       }},
      {"HintPopup/Holdem_Hint_Popup", [&] { popups.OpenHoldemInfoPopup(true); }},
      {"HintPopup/Variation_Hint_Popup", [&] { popups.OpenVariationInfoPopup(true); }},
      {"HintPopup/Sitngo_Hint_Popup", [&] { popups.OpenSitngoInfoPopup(true); }},
      {"HintPopup/Lucky7_Hint_Popup", [&] { popups.OpenLucky7InfoPopup(true); }},
      {"HintPopup/TenToAce_Hint_Popup", [&] { popups.OpenTenToAceInfoPopup(true); }},
      {"HintPopup/Omaha_Hint_Popup", [&] { popups.OpenOmahaInfoPopup(true); }},
      {"HintPopup/Events_Hint_Popup", [&] { popups.OpenEventsInfoPopup(true); }},
      {"HandRanking/OpenHandPopup", [&] { popups.OpenTableInfoPopup(true); }},
      {"_InApp/WelcomeBonus", [&] { popups.OpenWelcomeBonusPopup(true); }},
      {"_InApp/OneTimePromoBonus", [&] { popups.OpenOneTimePromoBonusPopup(true); }},
      {"_InApp/SalePopup_", [&] { popups.OpenSalePopup(true); }},
      {"RateOurGame/RateOurGame", [&] { popups.OpenRateOurGamePopup(true); }},
      {"Ads/WatchAnAdsPanel", [&] { popups.OpenWatchAnAdPopup(true); }},
      {"_VIP/VIPCenterScreen", [&] { popups.OpenVIPCenterPopup(true); }},
      {"LevelUpgrade/LevelUpgrade", [&] { popups.OpenLevelUpgradedPopup(true); }},
      {"_VIP/VIPPopup", [&] { popups.OpenVIPUpgradePopup(true); }},
      {"Leaderboard/LeaderboardPanel", [&] { popups.OpenLeaderboardPopup(true); }},
      {"Extras/Title_Popup_GDPR", [&] { popups.OpenGDPRPopup(true); }},
      {"Extras/Title_Popup_Username", [&] { popups.OpenSetUsernamePopup(nullptr, true); }},
      {"_InApp/FirstPurchasePopupPanel", [&] { popups.OpenFirstPurchasePopup(true); }},
      {"Challenge/ChallengesPanel", [&] { popups.OpenDailyChallengePopup(true); }},
      {"WeeklyBonus/WeeklyBonusPopup", [&] { popups.OpenWeeklyBonusPopup(true); }},
      {"Extras/Title_Popup_Holdem_Tutorial", [&] { popups.OpenHoldemTutorialPopup(true); }},
      {"Extras/InboxPanel", [&] { popups.OpenInboxPopup(true); }},
      {"PrivateTable/CreateAndJoinPrivateTablePanel", [&] { popups.OpenPrivatePopup(true); }},
      {"ActivityLog/ActivityLogPanel", [&] { popups.OpenActivityLogPopup(true); }},
      {"InviteFriend/InviteFriend", [&] { popups.ReferFriendPopup(true); }},
      {"Challenge/ChallengeComplete",
       [&] { popups.ChallengeCompletePopup(reply("{'info':{'title':'Win 3 hands'}}"), true); }},
      {"_GameTypes/SelectVariation",
       [&] {
         popups.ChooseVariationPopup(
             reply("{'current_timer':5,'timer':10,'var_types':['holdem','omaha']}"), true);
       }},
  };
  for (const auto& opener : openers) {
    SCOPED_TRACE(opener.path);
    // Removes the previous popup and gives it a frame to go, or the count below would include it.
    DestroyChildren(Game().popupParent);
    Step();
    opener.open();
    Advance(0.5);
    const QStringList open = screen.OpenPopups();
    // Stops the test at once, since first() below needs a popup to look at.
    ASSERT_EQ(open.size(), 1) << open.join(", ").toStdString();
    EXPECT_TRUE(open.first().startsWith(opener.path)) << open.join(", ").toStdString();
    const QStringList texts = screen.Texts();
    EXPECT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
      // A text with an underscore and no space, such as "daily_limit", is taken for a translation
      // key that was never looked up.
      EXPECT_FALSE(text.contains('_') && !text.contains(' ')) << "raw key " << text.toStdString();
    }
    // Checked inside the loop so that a warning is reported with the path of the popup that caused
    // it.
    EXPECT_THAT(TakeWarnings(), IsEmpty());
  }
}

// The rows sit on both sides of the thresholds. With firstPurchase set, 0.49 gives FirstPurchase,
// 0.5 Sale and 0.7 WatchAnAd, even at 500 seconds. Without it the time counts: at 100 seconds the
// ad starts at 0.8, while at 101 seconds it is the low draws, up to 0.29, that give the ad. A draw
// of 0.8 then gives Rating, a player who has rated gets Sale at 0.9, and a draw of 1 gives None.
TEST(MenuPopup, FollowsTheDrawTheTimeAndWhatThePlayerHasDone) {
  using enum MenuPopup;
  const struct {
    double draw, seconds;
    bool firstPurchase, rated;
    MenuPopupChoice expected;
  } cases[] = {
      {0.49, 500, true, false, {FirstPurchase, true}}, {0.5, 500, true, false, {Sale, true}},
      {0.7, 500, true, false, {WatchAnAd, true}},      {0.79, 100, false, false, {Sale, true}},
      {0.8, 100, false, false, {WatchAnAd, true}},     {0.29, 101, false, false, {WatchAnAd, true}},
      {0.3, 101, false, false, {Sale, false}},         {0.8, 101, false, false, {Rating, false}},
      {0.9, 101, false, true, {Sale, false}},          {1, 101, false, false, {None, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseMenuPopup(c.draw, c.seconds, c.firstPurchase, c.rated), c.expected) << c.draw;
  }
}

}  // namespace
}  // namespace quellmoor
