/*
 * Gives the tile the offer at Game().saleIndex, the same list and index that SalePopupManager
 * reads, so both show one sale.
 */
#pragma once

#include "core/game_manager.h"
#include "store/in_app_manager.h"
#include "store/offers/offer_tile.h"

namespace quellmoor {

/// The tile of the sale.
class SpecialOfferHandler : public OfferTile {
  Q_OBJECT
  QML_ELEMENT

 private:
  std::optional<Offer> DrawnOffer() const override {
    return OfferAt(InApp().specialOffersList, Game().saleIndex);
  }
};

}  // namespace quellmoor
