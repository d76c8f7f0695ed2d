#pragma once

#include "store/shop/gems_pack_handler.h"

namespace quellmoor {

struct VipLadder;

/// The shop: the player's balances and VIP progress above the two rows of packs.
class InAppPanelManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, mainChipsText)
  SCENE_FIELD(quellmoor::ui::Label, mainGemsText)
  SCENE_FIELD(QQuickItem, chipTransform)
  SCENE_FIELD(quellmoor::ui::Slider, vipSlider)
  /// The bar's markers of bronze, silver and gold.
  SCENE_LIST(QQuickItem, vip_types)
  /// Says what is missing for the next tier, below that tier's marker.
  SCENE_FIELD(quellmoor::ui::Label, infoPanel)
  SCENE_FIELD(quellmoor::GemsPackHandler, gemsPackHandler)
  SCENE_FIELD(QQuickItem, dailyBonusCoinsTransform)
  SCENE_FIELD(QQuickItem, dailyBonusCoinsParent)

  void OnUIClick(const QString& action) override;

 private:
  void OnEnable() override;
  void Start() override { DisplayReward({}); }

  void DisplayReward(const QString& type);
  Routine DailyBonusCollected();
  void ShowBalances();
  void UpdateVIPStatus(const VipLadder& ladder);
};

}  // namespace quellmoor
