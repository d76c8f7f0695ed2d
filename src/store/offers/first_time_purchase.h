#pragma once

#include "store/offers/offer_popup.h"

namespace quellmoor {

/// The offer to a player who has never bought anything.
class FirstTimePurchase : public OfferPopup {
  Q_OBJECT
  QML_ELEMENT

 private:
  void Awake() override;
};

}  // namespace quellmoor
