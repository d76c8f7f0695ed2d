/*
 * Fills the client's shared stores from the server, then loads the sign-in scene. GetListings
 * walks through `kChain` one request at a time; each step names the function that keeps its reply
 * and what a failure means. The hints load beside the chain and do not hold it up. Awake prepares
 * the bar before Start sets the chain going, since the steps move that bar.
 */
#include "startup/start_manager.h"

#include "core/game_manager.h"
#include "platform/engine/resources.h"
#include "platform/services/outside_services.h"
#include "store/in_app_manager.h"

namespace quellmoor {
namespace {

constexpr double kSliderSeconds = 0.5;
constexpr auto kFailureKey = "failed_to_connect_to_server";

QStringList TextsOf(const JsonValue& array) {
  QStringList texts;
  for (const JsonValue& text : array) texts.append(TextForm(text));
  return texts;
}

void UpdateTableDetails(const JsonValue& games) {
  Config& config = Configuration();
  config.holdemJSON = games["holdem"];
  config.sitngoJSON = games["sit_and_go"];
  config.luckysevenJSON = games["luckseven"];
  config.variationJSON = games["variation"];
  config.privatetableJSON = games["privateTables"];
  config.omahaJSON = games["omaha"];
  config.tentoaceJSON = games["tentoace"];
  config.allinorfoldJSON = games["allinorfold"];
  config.redpokerJSON = games["redpoker"];
  config.blackjackJSON = games["blackjack"];
  config.eventsJSON = games["events"];
}

void LevelRewards(const JsonValue& listing) { Registry().levelRewards = ListOf(listing["data"]); }

void UpdatePackages(const JsonValue& listing) {
  InAppManager& store = InAppManager::instance();
  store.inAppList = ListOf(listing[IsIos() ? "ios_packages" : "android_packages"]);
  store.inAppData_GemsToCoins =
      ListOf(listing[IsIos() ? "ios_gemstocoins" : "android_gemstocoins"]);
  // Comes last, because purchasing is set up from the lists filled above.
  store.InitializePurchasing();
}

void UpdateSpinListing(const JsonValue& listing) { Registry().fortuneWheelJSON = listing; }

/// The server's name must not lead out of the gifts' folder.
bool IsPlainName(const QString& name) {
  // Refuses both kinds of slash and two dots in a row: `rose` passes, while `../rose` and `a/b` do
  // not.
  return !name.contains('/') && !name.contains('\\') && !name.contains("..");
}

void UpdateAndDownloadGiftItems(const JsonValue& listing) {
  GameManagerObjectsHandler& registry = Registry();
  // Start can run again after a restart. Without the clearing, the duplicate test below would find
  // the old entries and keep them in place of the new ones.
  registry.giftsDic.clear();
  for (const JsonValue& gift : listing["gifts"]) {
    const QString id = STRING_ParseAndGetValue(gift, "id");
    const QString name = STRING_ParseAndGetValue(gift, "gift_name");
    // The name is checked before it becomes part of a path. A gift whose template the client lacks
    // is left out, and of two gifts with the same id the first is kept.
    if (IsPlainName(name) && resources::HasTemplate("Gifts/" + name) && !registry.FindGift(id)) {
      registry.giftsDic.push_back({id, "Gifts/" + name, LONG_ParseAndGetValue(gift, "chips")});
    }
  }
}

void UpdateChats(const JsonValue& listing) { Registry().chatList = TextsOf(listing["chats"]); }

void AssignWeeklyBonus(const JsonValue& listing) {
  Registry().weeklyBonus = ListOf(listing["data"]);
  SortByField(Registry().weeklyBonus, "day");
}

void UpdateVideoRewards(const JsonValue& listing) {
  Registry().videoSeenRewardList = ListOf(listing["videoRewards"]);
}

// Stop ends the chain, so the sign-in scene is not reached. Stop and NoteAndGoOn both write the
// failure to the status line, whereas MessageAndGoOn opens a popup.
enum class OnFailure { Stop, NoteAndGoOn, MessageAndGoOn };

// One request of the chain. `path` is appended to the socket URL, and `keep` is called just when a
// listing has arrived.
struct ListingStep {
  const char* path;
  const char* logLabel;
  void (*keep)(const JsonValue&);
  OnFailure onFailure;
  /// Where the bar moves once the step is over; 0 leaves it.
  double progress;
};

// The bar's 0.6 for the packages is never seen: the next step moves it on to 0.8 as it begins.
constexpr ListingStep kChain[] = {
    {"/games", "Games : ", UpdateTableDetails, OnFailure::Stop, 0.4},
    {"/levelRewards", "Level ", LevelRewards, OnFailure::Stop, 0.5},
    {"/packages", "Inapp : ", UpdatePackages, OnFailure::Stop, 0.8},
    {"/spinnroll_listing", "Lucky Spin : ", UpdateSpinListing, OnFailure::NoteAndGoOn, 0},
    {"/all_gifts", "Gifts : ", UpdateAndDownloadGiftItems, OnFailure::Stop, 0},
    {"/all_chats", "Chat : ", UpdateChats, OnFailure::NoteAndGoOn, 0},
    {"/weekly_bonus", "Weekly Bonus : ", AssignWeeklyBonus, OnFailure::NoteAndGoOn, 0},
    {"/videoRewards", "Video Rewards : ", UpdateVideoRewards, OnFailure::MessageAndGoOn, 1},
};

}  // namespace

void StartManager::Awake() {
  StartFacebook();
  updateSlider->SetRange(0, 1);
  updateSlider->SetValue(0);
}

void StartManager::Start() {
  // After a restart the overlay would hide the status line, and with it any failure.
  Game().LoadingPopupState(false, false);
  Registry().profileSpritesList = resources::PicturesIn("Avatars/");
  Registry().rPlayerSpritesList = resources::PicturesIn("Faces/");

  sliderText->SetTextKey("updating_resources");
  // Starts both routines without awaiting them, so the music begins while the downloads are still
  // running.
  GetListings();
  GetHintsForLoadingAndMainMenu();
  Sounds().PlayMusic();
}

Routine StartManager::StartFacebook() {
  FacebookService& facebook = *Services().facebook;
  if (!facebook.IsInitialised()) {
    // The callback turns its bool into a time scale: 0 holds game time while Facebook covers the
    // game, and 1 lets it run again.
    const Pending<bool> start =
        facebook.Initialise([](bool gameShown) { Clock::instance().SetTimeScale(gameShown); });
    co_await start;
  }
  // Asks the service again, so that one test covers both a start just made and one made earlier.
  if (facebook.IsInitialised()) {
    facebook.ActivateApp();
  } else {
    qInfo("Failed to Initialize the Facebook SDK");
  }
}

Routine StartManager::GetListings() {
  for (const ListingStep& step : kChain) {
    const QString url = Configuration().SOCKET_URL + step.path;
    const std::optional<JsonValue> listing = co_await Network().RequestListing(url);
    if (listing) {
      DebugLog(step.logLabel, *listing);
      step.keep(*listing);
    } else if (step.onFailure == OnFailure::MessageAndGoOn) {
      Popups().OpenGeneralMessage(GetLocalisedString(kFailureKey));
    } else {
      sliderText->SetTextKey(kFailureKey);
      if (step.onFailure == OnFailure::Stop) co_return;
    }
    // Also reached after a failure that goes on, so the last step fills the bar to 1 even without
    // its listing.
    if (step.progress > 0) UpdateSlider(step.progress);
  }
  // Waits as long as the bar's tween takes, so the player sees it full before the scene changes.
  co_await Seconds(kSliderSeconds);
  Game().LoadScene(Constants::AUTHENTICATION_SCENE);
}

// Waits for the network first. A failed request is passed over in silence and leaves the list of
// hints empty.
Routine StartManager::GetHintsForLoadingAndMainMenu() {
  while (!Network().isReachable) co_await NextFrame();
  Registry().hintsForLoadingMainMenu.clear();
  const QString url = Configuration().SOCKET_URL + "/hints";
  const std::optional<JsonValue> listing = co_await Network().RequestListing(url);
  if (!listing) co_return;
  DebugLog("Hints : ", *listing);
  Registry().hintsForLoadingMainMenu = TextsOf((*listing)["hints"]);
}

void StartManager::UpdateSlider(double value) {
  tween::Number(updateSlider, "value", value, kSliderSeconds);
}

}  // namespace quellmoor
