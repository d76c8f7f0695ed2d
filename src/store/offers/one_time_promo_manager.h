#pragma once

#include "store/offers/purchase_view.h"

namespace quellmoor {

/// The step of a first visit that offers one package for money and one video for free chips.
class OneTimePromoManager : public PurchaseView {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, chipsText_Purchase)
  SCENE_FIELD(quellmoor::ui::Label, chipsText_Ads)
  /// The package's half, which is hidden when there is none.
  SCENE_FIELD(QQuickItem, packageGO)
  SCENE_FIELD(QQuickItem, closeButton)
  SCENE_FIELD(quellmoor::ui::Button, adsButton)

  void OnUIClick(const QString& action) override;

 private:
  void OnEnable() override;
  void Start() override;

  void CloseUI();
};

}  // namespace quellmoor
