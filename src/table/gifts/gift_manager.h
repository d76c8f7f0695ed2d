#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// The table's gift panel: every gift of the catalogue with its price, for the player whose gift
/// button was touched.
class GiftManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, giftParent)
  /// A `GiftHolder`, into which the gift's own template is put.
  SCENE_FIELD(QQmlComponent, giftButtonTemplate)

  void OnUIClick(const QString& action) override;

 private:
  void Awake() override;
};

}  // namespace quellmoor
