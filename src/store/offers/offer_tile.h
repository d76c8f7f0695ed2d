#pragma once

#include "store/offers/offer_view.h"

namespace quellmoor {

/// An offer that stands on the main menu, in a price mode of its own.
class OfferTile : public OfferView {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  virtual std::optional<Offer> DrawnOffer() const = 0;

 private:
  void Start() override;
  void Display();
};

}  // namespace quellmoor
