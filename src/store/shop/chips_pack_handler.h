/*
 * Fills chipsParent with one tile for each gems-to-chips pack, numbering them from 0 so that a
 * tile can pick its picture.
 */
#pragma once

#include "store/in_app_manager.h"
#include "store/shop/in_app_data_holder.h"

namespace quellmoor {

/// The shop's row of chips for gems, cheapest first.
class ChipsPackHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQmlComponent, tileTemplate)
  SCENE_FIELD(QQuickItem, chipsParent)

 private:
  void Start() override {
    // Taken by reference, so the sort reorders the manager's own list.
    JsonList& packs = InApp().inAppData_GemsToCoins;
    SortByField(packs, "gems");
    for (int index = 0; const JsonValue& entry : packs) {
      Instantiate<InAppDataHolder>(tileTemplate.get(), chipsParent)
          ->UpdateInAppHolder(entry, index++);
    }
  }
};

}  // namespace quellmoor
