/*
 * Fills the main menu's header, leads a new player through the first visit and counts down the
 * sale on its button. `Start` either reports maintenance or calls `UpdateProfileDetails`, which
 * draws the offers, shows the player and opens the step that is due. Later changes arrive through
 * `updateChipsAndGemsAction`, where the reason "tutorial" also moves the first visit on. That
 * visit hangs on the step from `Get_MainMenu_Index`, so the counters, the step popups and the
 * handling of invitations depend on it.
 */
#include "lobby/menu/main_menu_manager.h"

#include "core/game_manager.h"
#include "platform/device/settings_store.h"
#include "store/in_app_manager.h"

namespace quellmoor {
namespace {

/// The stored steps of a new player's first visit; any other value means that it is over.
enum FirstVisitStep { kUsername, kWelcomeBonus, kPromotion, kTour };

// Both delays are in seconds.
constexpr double kPopupDelay = 1;
constexpr double kFirstVisitDelay = 1.5;
constexpr int kSitAndGoNoticeBelowLevel = 2;

// Draws whole minutes and returns seconds: a draw of 12 gives 720.
double DrawSaleLength() { return RandomRange(10, 30) * 60; }

/// Picks the offers out of the catalogue, the smallest first.
void RandomGenerateInApp(InAppManager& store) {
  const std::pair<const char*, JsonList*> groups[] = {{"dailyoffer", &store.dailyOffersList},
                                                      {"sale", &store.specialOffersList},
                                                      {"onetimepromo", &store.oneTimePromoList}};
  // The lists belong to the shared store and are drawn anew with each profile update, so they are
  // emptied first; otherwise the packages would pile up.
  for (const auto& [word, list] : groups) list->clear();
  for (const JsonValue& package : store.inAppList) {
    const QString name = STRING_ParseAndGetValue(package, "package_name");
    for (const auto& [word, list] : groups) {
      // A package joins the first group whose word its name contains: one with both "dailyoffer"
      // and "sale" becomes a daily offer only. Names with none of the words are left out.
      if (!name.contains(word)) continue;
      list->push_back(package);
      break;
    }
  }
  for (const auto& [word, list] : groups) SortByField(*list, "chips");
}

void DrawOffers() {
  InAppManager& store = InAppManager::instance();
  Game().showDiscountedPrice = RandomRange(0, 10) % 2 == 0;
  RandomGenerateInApp(store);
  // The indexes are drawn after the lists are filled, because the list sizes bound them.
  Game().dailyOfferIndex = RandomRange(0, static_cast<int>(store.dailyOffersList.size()));
  Game().saleIndex = RandomRange(0, static_cast<int>(store.specialOffersList.size()));
}

}  // namespace

// Connects the menu to the two actions that drive it after `Start`: replies from the server and
// changes of the balances.
void MainMenuManager::OnEnable() {
  Listen(Game().OnSocketResponse, &MainMenuManager::ResponseManager);
  Listen(Game().updateChipsAndGemsAction, &MainMenuManager::UpdateChipsAndGems);
}

void MainMenuManager::Start() {
  saleButtonEndTimer_ = DrawSaleLength();
  saleButtonParamManager->SetParameter("SALE", QString::number(RandomRange(2, 7) * 100) + '%');
  // During maintenance the profile is not shown, no offers are drawn and no step of the first
  // visit begins.
  if (Game().isServerInMaintenance) {
    Popups().OpenGeneralPopup(PopupType::Maintenance, true);
  } else {
    UpdateProfileDetails();
  }
}

void MainMenuManager::Update() {
  onlineFriendsDotGO->setVisible(Registry().onlineFriendsCount > 0);
  CountSaleDown();
}

void MainMenuManager::CountSaleDown() {
  // A sale that has run out starts again with a new random length; the label follows in the next
  // frame.
  if (saleButtonEndTimer_ <= 0) {
    saleButtonEndTimer_ = DrawSaleLength();
    return;
  }
  saleButtonEndTimer_ -= DeltaTime();
  // The last frame can carry the timer below zero, so the shown value stops at 0.
  const int seconds = std::max(WholePart<int>(saleButtonEndTimer_), 0);
  // This runs in each frame, but the label is set only when the whole second changes. The initial
  // -1 matches no clamped value, so the first count is written; 754 seconds read "12m:34s".
  if (std::exchange(saleSecondsShown_, seconds) == seconds) return;
  saleButtonParamManager->SetParameter(
      "TIMER", QString::asprintf("%02dm:%02ds", seconds / 60, seconds % 60));
}

void MainMenuManager::UpdateProfileDetails() {
  const Player& player = LocalPlayer();
  if (player.room > 0) return;  // the server is about to put the player back at the table

  Game().LoadingPopupState(false, true);
  DrawOffers();
  CoinAnimationOnMainMenu();
  playerName->SetText(player.name);
  Registry().CalculateAndAssignLevel(expSlider, levelText);
  ShowRank();
  Registry().GetProfileSprite(Registry().player, playerProfileImg, true);
  challangesResetTimeText->SetText("Reset in " + Game().RemainingRefreshTime_Config());
  dailyBonusResetTimeText->SetText("Expire in " + Game().RemainingRefreshTime_Config());
  // The reply decides in `ResponseManager` whether the challenges badge grows.
  Network().EmitData("challanges");
  CheckAndOpenTutorialPopup();

  const bool guest = player.loginType == LoginType::guest;
  facebookButtonGO->setVisible(guest);
  if (guest) {
    facebookButtonGO->label->SetText("Get " +
                                     Chips(ParseLong(Configuration().fbRegistrationChips)));
  }
}

// A listener for changed balances. It refreshes the counters, name and picture for any reason, and
// the rank only when the VIP tier differs from the stored one.
void MainMenuManager::UpdateChipsAndGems(const QString& reason) {
  CoinAnimationOnMainMenu();
  if (reason == "tutorial") CheckAndOpenTutorialPopup();
  playerName->SetText(LocalPlayer().GetName());

  const VipType tier = Registry().GetVIP();
  // The stored tier is the last one acknowledged. A fall to `nonvip` is stored at once without a
  // popup, while any other difference opens the upgrade popup.
  if (GetVIPType(Stored().GetString(Constants::VIP_PREF, "null")) != tier) {
    if (tier == VipType::nonvip) {
      Stored().SetString(Constants::VIP_PREF, NameOf(tier));
    } else {
      Popups().OpenVIPUpgradePopup(false);  // which stores the tier as it closes
    }
    ShowRank();
  }
  Registry().GetProfileSprite(Registry().player, playerProfileImg, true);
}

void MainMenuManager::CoinAnimationOnMainMenu() {
  // The counters stay empty until the welcome bonus has flown into them.
  if (Constants::Get_MainMenu_Index() <= kWelcomeBonus) return;
  CoinsAnimation(0, ParseLong(LocalPlayer().mainchips), playerCoinsText, true, true);
  CoinsAnimation(0, ParseLong(LocalPlayer().gems), playerGemsText, true, false);
}

void MainMenuManager::ShowRank() {
  const Player& player = LocalPlayer();
  // With the limit of 2, the notice shows at level 1 and is gone from level 2 on.
  levelReqForSitngo->setVisible(ParseInt(player.level) < kSitAndGoNoticeBelowLevel);
  levelSprite->SetSprite(Registry().GetLevelSprite(player.vip_type));
  vipSprite->SetSprite(Registry().GetVIPSprite(player.vip_type));
  // A tier without a sprite hides the picture instead of leaving an empty frame.
  vipSprite->setVisible(!vipSprite->sprite().isEmpty());
}

// Chooses what opens by itself on the menu. Steps outside the enum get the random popups; a step
// within it opens its own popup or the tour if the player still qualifies. Otherwise the rest is
// skipped: a player at `kWelcomeBonus` who is no longer new has `kTour` stored, and the "tutorial"
// announcement leads through `UpdateChipsAndGems` back here.
void MainMenuManager::CheckAndOpenTutorialPopup() {
  const int step = Constants::Get_MainMenu_Index();
  const Player& player = LocalPlayer();
  if (step < kUsername || step > kTour) {
    After(this, kPopupDelay, [] { Popups().OpenRandomPopupsOnMainMenu(); });
  } else if (step == kTour) {
    OpenFirstVisitStep(kFirstVisitDelay, [] {
      if (auto* tour = FindInScene<MainMenuTour>()) tour->StartTutorial();
    });
  } else if (step == kUsername && !player.HasUsername()) {
    OpenFirstVisitStep(kPopupDelay, [] { Popups().OpenSetUsernamePopup(nullptr, true); });
  } else if (step == kWelcomeBonus && player.newUser) {
    OpenFirstVisitStep(kFirstVisitDelay, [] { Popups().OpenWelcomeBonusPopup(true); });
  } else if (step == kPromotion && player.newUser) {
    OpenFirstVisitStep(kFirstVisitDelay, [] { Popups().OpenOneTimePromoBonusPopup(true); });
  } else {
    Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, kTour);
    Game().updateChipsAndGemsAction("tutorial");
  }
}

// A step opens over the popups before it, and so would close an invitation that the player is
// still reading: the step waits until the invitation is answered or has run out.
Routine MainMenuManager::OpenFirstVisitStep(double delay, std::function<void()> open) {
  // `open` is taken by value, so the coroutine's frame keeps it alive across this wait and the
  // next; a reference to the caller's temporary would dangle.
  co_await Seconds(delay);
  const auto noInvitation = [] { return !Popups().IsOpen(PopupHandler::kInviteFriendPopup); };
  // Tested once before waiting, so that a step with no invitation in its way opens straight after
  // the delay.
  if (!noInvitation()) {
    Wait answered(noInvitation);
    co_await answered;
  }
  open();
}

// Tells `ResponseManager` whether an invitation has to leave a step standing. The tour has no
// popup path in the list, so the game's tutorial flag stands for it.
bool MainMenuManager::FirstVisitStepIsOpen() const {
  static constexpr std::array kStepPopups{PopupHandler::kUsernamePopup,
                                          PopupHandler::kWelcomeBonusPopup,
                                          PopupHandler::kOneTimePromoPopup};
  const int step = Constants::Get_MainMenu_Index();
  // The username popup can also be opened from its menu button, so outside the first visit an open
  // popup does not count as a step.
  if (step < kUsername || step > kTour) return false;
  return Game().isTutorialOnMainMenu ||
         std::ranges::any_of(kStepPopups, [](const char* path) { return Popups().IsOpen(path); });
}

void MainMenuManager::LoadInterfaceAfterOneTimePromo() {
  // Announcing "tutorial" makes `UpdateChipsAndGems` check the first visit again, so the next step
  // follows the promotion after a short pause.
  After(this, kPopupDelay, [] { Game().updateChipsAndGemsAction("tutorial"); });
}

}  // namespace quellmoor
