#include "store/offers/offer_tile.h"

#include "core/game_manager.h"

namespace quellmoor {

void OfferTile::Start() {
  // The menu draws its offers in this same frame, perhaps after the tile has started.
  Hide();
  After(this, 0, [this] { Display(); });
}

void OfferTile::Display() {
  const std::optional<Offer> offer = DrawnOffer();
  if (!offer) return;

  const bool discounted = RandomRange(0, 10) % 2 == 0;
  QString amounts = ChipsPart(offer->chips, CoinsFormat_Short, "30") + ' ' +
                    GemsPart(offer->gems, CoinFormat_Long, "30");
  if (!discounted) amounts += '\n' + offer->FormerAmounts(CoinsFormat_Short, "<color=#ffffff>");
  headerText->SetText(GetLocalisedString(offer->name));
  offerText->SetMarkup(amounts);
  PutOnSale(*offer, discounted, false);
  Show();
}

}  // namespace quellmoor
