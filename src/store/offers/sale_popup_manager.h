#pragma once

#include "store/offers/offer_popup.h"

namespace quellmoor {

/// The sale that the main menu has drawn, in the price mode that it has drawn.
class SalePopupManager : public OfferPopup {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Chooses the colour of the former amounts.
  SCENE_VALUE(int, saleType)

  void OnUIClick(const QString& action) override;

 private:
  void Awake() override;
  void Start() override;
};

}  // namespace quellmoor
