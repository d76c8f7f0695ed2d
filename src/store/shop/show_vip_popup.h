#pragma once

#include "platform/engine/component.h"
#include "platform/ui/label.h"

namespace quellmoor {

/// Announces a newly reached VIP tier, and on closing notes that it has been announced.
class ShowVIPPopup : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// The pictures of bronze, silver and gold.
  SCENE_LIST(QQuickItem, vipobjs)
  SCENE_FIELD(quellmoor::ui::Label, benefitsText)

  void OnUIClick(const QString& action) override;

 private:
  void Awake() override;
};

}  // namespace quellmoor
