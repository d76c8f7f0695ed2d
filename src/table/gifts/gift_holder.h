#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

struct GiftEntry;

/// One gift of the gift panel, which sends it when touched.
class GiftHolder : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Where the gift's picture goes.
  SCENE_FIELD(QQuickItem, giftTransform)

  /// Shows `entry` with its price.
  void Init(const GiftEntry& entry);
  void OnUIClick(const QString& action) override;

  QString giftId;
  qint64 chipsRequired = 0;
};

}  // namespace quellmoor
