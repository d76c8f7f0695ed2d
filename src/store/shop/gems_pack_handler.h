#pragma once

#include "store/shop/in_app_data_holder.h"

namespace quellmoor {

/// The shop's row of gem packs, smallest first.
class GemsPackHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQmlComponent, tileTemplate)
  SCENE_FIELD(QQuickItem, gemsParent)

  void UpdateUI();

 private:
  void Start() override;

  std::vector<Ref<InAppDataHolder>> inAppDataHoldersList_;
};

}  // namespace quellmoor
