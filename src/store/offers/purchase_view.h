#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// A view that sells one package. Its button locks when a purchase starts, and only a failure of
/// the store unlocks it.
class PurchaseView : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  SCENE_FIELD(quellmoor::ui::Button, purchaseBtn)

  /// Plays the click and handles "purchase".
  void OnUIClick(const QString& action) override;

 protected:
  void OnEnable() override;

  /// Shows `button` only after `delay` seconds.
  void ActivateCloseButtonAfterDelay(Ref<QQuickItem> button, double delay);

  QString packageID;

 private:
  void Purchase();
};

}  // namespace quellmoor
