/*
 * Shows the player's present balance and, on "collect", plays it flying to the menu before
 * closing. No request goes out from here; the new tour step is kept in the device's settings.
 */
#include "store/bonuses/welcome_bonus_handler.h"

#include "core/game_manager.h"
#include "platform/device/settings_store.h"
#include "store/bonuses/reward_flight.h"
#include "store/store_texts.h"

namespace quellmoor {

void WelcomeBonusHandler::Awake() {
  chipgemText->SetMarkup(ChipsPart(ParseLong(LocalPlayer().mainchips), CoinFormat_Long) + "  " +
                         GemsPart(ParseLong(LocalPlayer().gems), CoinFormat_Long));
}

void WelcomeBonusHandler::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "collect") {
    Collect();
  } else if (action == "close") {
    Destroy(this);
  }
}

Routine WelcomeBonusHandler::Collect() {
  constexpr int kPromotionStep = 2;
  collectBtn->SetInteractable(false);
  closeBtn->SetInteractable(false);  // closing now would break off the first visit
  FlyToBalance(RewardType::Coins, collectBtn);
  FlyToBalance(RewardType::Gems, collectBtn);
  // Stored ahead of the wait, so the step does not depend on the animation being watched to its
  // end.
  Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, kPromotionStep);

  co_await Seconds(1.5);
  Destroy(this);
  Game().updateChipsAndGemsAction("tutorial");
}

}  // namespace quellmoor
