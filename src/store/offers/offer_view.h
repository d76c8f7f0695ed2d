#pragma once

#include "core/registry/game_manager_objects_handler.h"
#include "store/offers/offer.h"
#include "store/offers/purchase_view.h"

namespace quellmoor {

/// What the offers' popups and tiles share: the price, the discount badge, and a countdown that
/// starts over whenever it runs out.
class OfferView : public PurchaseView {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  SCENE_FIELD(quellmoor::ui::Label, headerText)
  SCENE_FIELD(quellmoor::ui::Label, offerText)
  SCENE_FIELD(quellmoor::ui::Label, discountText)
  SCENE_FIELD(QQuickItem, discountParentGO)
  /// Its parameter "VALUE" is the time left.
  SCENE_FIELD(quellmoor::ui::Label, endSoonLP)

 protected:
  void Update() override;

  /// Nothing when `index` lies outside `list`.
  static std::optional<Offer> OfferAt(const JsonList& list, int index);
  /// Sells `offer` as a price cut when `discounted`, else as extra chips.
  void PutOnSale(const Offer& offer, bool discounted, bool isStraightPrice);

 private:
  static double DrawCountdown();

  double endSoonTimer_ = DrawCountdown();
};

}  // namespace quellmoor
