#pragma once

#include "core/texts.h"
#include "store/offers/offer_view.h"

namespace quellmoor {

/// An offer that opens over the main menu.
class OfferPopup : public OfferView {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  SCENE_FIELD(QQuickItem, closeBtn)
  /// The template has room for every digit on one line.
  SCENE_VALUE(bool, isStraight)

  void OnUIClick(const QString& action) override {
    OfferView::OnUIClick(action);
    if (action == "close") Destroy(this);
  }

 protected:
  AmountFormat Format() const { return isStraight ? CoinFormat_Long : CoinsFormat_Short; }

  QString Amounts(const Offer& offer, QChar between = ' ') const {
    return ChipsPart(offer.chips, Format()) + between + GemsPart(offer.gems, Format());
  }
};

}  // namespace quellmoor
