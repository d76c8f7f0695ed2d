#pragma once

#include "core/registry/player.h"
#include "platform/engine/component.h"
#include "store/shop/vip_details.h"

namespace quellmoor {

/// Sets the benefits of the three VIP tiers side by side.
class VIPCenterHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, infoGO)
  SCENE_FIELD(quellmoor::ui::Label, vipTypeText)
  SCENE_FIELD(quellmoor::VIPDetails, bronzeVIP)
  SCENE_FIELD(quellmoor::VIPDetails, silverVIP)
  SCENE_FIELD(quellmoor::VIPDetails, goldVIP)
  /// The name of the tier whose column stands out.
  OBSERVABLE(QString, shownTier, SetShownTier)

  void OnUIClick(const QString& action) override;

 private:
  void Awake() override;
  void DisplayVIP(VipType type);
};

}  // namespace quellmoor
