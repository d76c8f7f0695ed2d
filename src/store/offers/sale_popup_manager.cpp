/*
 * Fills the popup with the offer at Game().saleIndex, hiding it if there is none, and lets the
 * action "checkout" swap it for the shop.
 */
#include "store/offers/sale_popup_manager.h"

#include "core/game_manager.h"
#include "store/in_app_manager.h"

namespace quellmoor {

void SalePopupManager::Awake() { setVisible(!InApp().specialOffersList.empty()); }

void SalePopupManager::Start() {
  const std::optional<Offer> offer = OfferAt(InApp().specialOffersList, Game().saleIndex);
  if (!offer) return Hide();
  ActivateCloseButtonAfterDelay(closeBtn, 0);

  const bool discounted = Game().showDiscountedPrice;
  const QString colour = saleType == 1 ? "<color=#c8507d>" : "<color=#8de8ff>";
  headerText->SetText(GetLocalisedString(offer->name));
  // The discounted mode shows just the current amounts, with a space or a line break by
  // isStraight; the other adds the former amounts beneath in the colour picked by saleType.
  offerText->SetMarkup(discounted
                           ? Amounts(*offer, isStraight ? ' ' : '\n')
                           : Amounts(*offer) + '\n' + offer->FormerAmounts(Format(), colour));
  PutOnSale(*offer, discounted, true);
}

void SalePopupManager::OnUIClick(const QString& action) {
  OfferPopup::OnUIClick(action);
  if (action != "checkout") return;
  Destroy(this);
  Popups().OpenShopPopup(true);
}

}  // namespace quellmoor
