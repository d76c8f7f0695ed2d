/*
 * Offers a random promotion for money beside a rewarded video, then hands the first visit back to
 * the main menu. The package's half depends on `oneTimePromoList`; the video's half is filled in
 * either way.
 */
#include "store/offers/one_time_promo_manager.h"

#include "core/game_manager.h"
#include "core/screens.h"
#include "platform/device/settings_store.h"
#include "store/in_app_manager.h"
#include "store/offers/offer.h"
#include "store/videos/ads_manager.h"

namespace quellmoor {

void OneTimePromoManager::OnEnable() {
  // This override replaces the base class's version, so that one has to be called by name.
  PurchaseView::OnEnable();
  Listen(Game().OnSocketResponse, [](const ReplyEnvelope& reply) {
    if (!reply.success) Network().DisplayErrors(reply);
  });
}

void OneTimePromoManager::Start() {
  ActivateCloseButtonAfterDelay(closeButton, Constants::TIME_TO_ENABLE_CLOSE_BUTTON);
  const JsonList& promotions = InApp().oneTimePromoList;
  // With no promotion the half is hidden and `packageID` is left as it was.
  packageGO->setVisible(!promotions.empty());
  if (!promotions.empty()) {
    const Offer offer(RandomElement(promotions));
    packageID = offer.packageName;
    chipsText_Purchase->SetText('$' + CoinFormat_Long(offer.chips));
    purchaseBtn->label->SetMarkup(InApp().GetLocalisedPrice(packageID));
  }
  chipsText_Ads->SetText('$' + CoinFormat_Long(ParseLong(Configuration().videoSeenReward)));
}

void OneTimePromoManager::OnUIClick(const QString& action) {
  PurchaseView::OnUIClick(action);
  if (action == "close") {
    CloseUI();
  } else if (action == "ads") {
    // One attempt, whatever comes of it.
    if (Ads().WatchForChips()) adsButton->SetInteractable(false);
  }
}

void OneTimePromoManager::CloseUI() {
  constexpr int kTourStep = 3;
  // The step and `newUser` are changed before the menu loads its interface, so that it finds them
  // up to date.
  Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, kTourStep);
  LocalPlayer().newUser = false;
  if (MainMenu* menu = FindInScene<MainMenu>()) menu->LoadInterfaceAfterOneTimePromo();
  Destroy(this);
}

}  // namespace quellmoor
