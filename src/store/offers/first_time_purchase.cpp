/*
 * Puts one random "first_time" package on sale, or destroys the popup at once when the first
 * purchase is already made or no such package exists.
 */
#include "store/offers/first_time_purchase.h"

#include "core/game_manager.h"
#include "store/in_app_manager.h"

namespace quellmoor {

void FirstTimePurchase::Awake() {
  const JsonList welcomeOfferList = InApp().PackagesNamed("first_time");
  if (!Configuration().firstPurchase || welcomeOfferList.empty()) return Destroy(this);
  ActivateCloseButtonAfterDelay(closeBtn, 0);

  const Offer offer(RandomElement(welcomeOfferList));
  headerText->SetText(GetLocalisedString(isStraight ? offer.name + "_popup" : offer.name));
  offerText->SetMarkup(
      Amounts(offer) + (isStraight ? "\n<color=#763d24>" : "\n") +
      offer.FormerAmounts(Format(), {}, isStraight ? "<color=#B20503><s></color>" : "<s>"));
  // Sold as extra chips, so the price stands alone and the last argument has no effect.
  PutOnSale(offer, false, true);
}

}  // namespace quellmoor
