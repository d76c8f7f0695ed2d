/*
 * Shows the week's cards and runs the claim over the socket. `Start` builds the cards from the
 * registry, a tap sends an event, and `ResponseManager` turns the reply into new balances and then
 * an animation. The player's balances change at once, but the menu hears of them after a pause, or
 * when the popup closes first; `hasUnannouncedReward_` bridges that gap.
 */
#include "store/bonuses/weekly_bonus_popup.h"

#include "core/game_manager.h"
#include "core/screens.h"
#include "store/bonuses/reward_flight.h"
#include "store/store_texts.h"
#include "store/videos/ads_manager.h"

namespace quellmoor {
namespace {

constexpr auto kClaimEvent = "collect_bonus";
constexpr auto kDoublingEvent = "collect_bonus_videoseen";
constexpr double kPause = 0.5;
constexpr double kPauseDuringTour = 1;

}  // namespace

void WeeklyBonusPopup::OnEnable() {
  Listen(Game().OnSocketResponse, &WeeklyBonusPopup::ResponseManager);
}

void WeeklyBonusPopup::Start() {
  for (const JsonValue& day : Registry().weeklyBonus) {
    weeklyBonusListings_
        .emplace_back(Instantiate<WeeklyBonusListing>(cardTemplate.get(), cardParent))
        ->UpdateUI(day);
  }
  UpdateClaimButton();
  dailyBonusGO->setVisible(true);
  doubleAdsGO->setVisible(false);
}

// Reads the cards' own flags, so it has to run after they are refreshed. With no card for today
// the button stays enabled.
void WeeklyBonusPopup::UpdateClaimButton() {
  claimRewardButton->SetInteractable(std::ranges::none_of(
      weeklyBonusListings_, [](const auto& card) { return card->today() && card->collected(); }));
}

void WeeklyBonusPopup::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") {
    CloseUI();
  } else if (action == "claim" || action == "day") {
    // No day is sent, whichever card was tapped; the reply's `rewards` names the day in "id".
    Network().EmitData(kClaimEvent);
  } else if (action == "watchad") {
    Ads().ShowRewardedVideoAd({kDoublingEvent});
  }
}

void WeeklyBonusPopup::ResponseManager(const ReplyEnvelope& reply) {
  if (!reply.success) {
    Network().DisplayErrors(reply);
  } else if (reply.event == kClaimEvent) {
    TakeBalances(reply.response);
    ShowClaim(reply.response["rewards"]);
  } else if (reply.event == kDoublingEvent) {
    TakeBalances(reply.response);
    ShowDoubling();
  }
}

void WeeklyBonusPopup::TakeBalances(const JsonValue& response) {
  Player& player = LocalPlayer();
  // The present balance is passed as the fallback for a reply that leaves the field out.
  player.mainchips = STRING_ParseAndGetValue(response, "updated_mainchips", player.mainchips);
  player.gems = STRING_ParseAndGetValue(response, "updated_gems", player.gems);
  hasUnannouncedReward_ = true;
  ShowMessage("reward_added_successfully");
}

void WeeklyBonusPopup::AnnounceBalances() {
  hasUnannouncedReward_ = false;
  Game().updateChipsAndGemsAction({});
}

// `rewards` is taken by value because it is read again after the wait, when the reply it came from
// may be gone.
Routine WeeklyBonusPopup::ShowClaim(JsonValue rewards) {
  const int day = INT_ParseAndGetValue(rewards, "id");
  if (JsonValue* info = FindWeekInfo(day)) {
    // This writes into the registry's own entry, which the card's `UpdateButtons` reads next; in
    // the other order the card would not show as collected.
    info->Set("collect", INT_ParseAndGetValue(rewards, "collect"));
  }
  const auto card = std::ranges::find(weeklyBonusListings_, day, &WeeklyBonusListing::Id);
  if (card != weeklyBonusListings_.end()) {
    (*card)->UpdateButtons();
    FlyToBalance(RewardType::Coins, *card);
  }
  UpdateClaimButton();

  co_await Seconds(Game().isTutorialOnMainMenu ? kPauseDuringTour : kPause);
  AnnounceBalances();
  if (Game().isTutorialOnMainMenu) co_return Destroy(this);  // the reply has moved the tour on
  doubleAdsText->SetParameter("VALUE", CoinsFormat_Short(LONG_ParseAndGetValue(rewards, "chips")));
  doubleAdsGO->setVisible(true);
  dailyBonusGO->setVisible(false);
}

Routine WeeklyBonusPopup::ShowDoubling() {
  FlyToBalance(RewardType::Coins, watchAdsbtn);
  co_await Seconds(kPause);
  AnnounceBalances();
  Destroy(this);
}

void WeeklyBonusPopup::CloseUI() {
  Destroy(this);
  const bool touring = Game().isTutorialOnMainMenu;
  // During the tour the menu is told even if nothing was claimed. Otherwise only a reward whose
  // pause was cut short still needs announcing.
  if (touring || hasUnannouncedReward_) AnnounceBalances();
  if (auto* tour = touring ? FindInScene<MainMenuTour>() : nullptr) tour->NextStage();
}

}  // namespace quellmoor
