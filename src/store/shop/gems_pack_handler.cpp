/*
 * Creates the gem tiles in order of size and keeps them, so that UpdateUI can restyle them later.
 */
#include "store/shop/gems_pack_handler.h"

#include "store/in_app_manager.h"

namespace quellmoor {

void GemsPackHandler::Start() {
  JsonList gemsList = InApp().PackagesNamed("pack");
  SortByField(gemsList, "gems");
  for (int index = 0; const JsonValue& entry : gemsList) {
    inAppDataHoldersList_
        .emplace_back(Instantiate<InAppDataHolder>(tileTemplate.get(), gemsParent))
        ->UpdateInAppHolder(entry, index++);
  }
  // Filling a tile sets the plain background; the tier background and the popular badge come from
  // here.
  UpdateUI();
}

void GemsPackHandler::UpdateUI() {
  for (const Ref<InAppDataHolder>& tile : inAppDataHoldersList_) tile->UpdateUI();
}

}  // namespace quellmoor
