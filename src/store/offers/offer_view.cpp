/*
 * Runs the countdown frame by frame and fills in the price and badge of the offer on sale. The
 * countdown is only drawn at random and ends nothing: at zero a new one begins.
 */
#include "store/offers/offer_view.h"

#include "core/game_manager.h"
#include "store/in_app_manager.h"

namespace quellmoor {

double OfferView::DrawCountdown() {
  constexpr int kFewestMinutes = 7;
  constexpr int kMostMinutes = 14;
  // Whole minutes from 7 to 14, in seconds: 420 to 840.
  return RandomRange(kFewestMinutes, kMostMinutes + 1) * 60;
}

void OfferView::Update() {
  if (endSoonTimer_ > 0) {
    endSoonTimer_ -= DeltaTime();
    endSoonLP->SetParameter("VALUE", ReturnTime(endSoonTimer_));
  } else {
    endSoonTimer_ = DrawCountdown();
  }
}

std::optional<Offer> OfferView::OfferAt(const JsonList& list, int index) {
  if (index < 0 || index >= std::ssize(list)) return std::nullopt;
  return Offer(list[index]);
}

void OfferView::PutOnSale(const Offer& offer, bool discounted, bool isStraightPrice) {
  packageID = offer.packageName;
  // Without a former chip amount there is nothing to compare with, so the badge is hidden.
  discountParentGO->setVisible(offer.oldchips > 0);
  discountText->SetMarkup(QString::number(offer.Percent(discounted)) + "%\n<size=70%>" +
                          GetLocalisedString(discounted ? "off" : "extra"));
  purchaseBtn->label->SetMarkup(
      InApp().GetLocalisedPrice(packageID, discounted, offer.Multiplier(), isStraightPrice));
}

}  // namespace quellmoor
