#include "store/in_app_manager.h"

#include "core/game_manager.h"
#include "platform/services/outside_services.h"

namespace quellmoor {

Routine InAppManager::InitializePurchasing() {
  if (IsInitialized()) co_return;
  QStringList productIds;
  for (const JsonValue& package : inAppList) {
    productIds.append(STRING_ParseAndGetValue(package, "package_name"));
  }
  const StoreCatalogue catalogue = co_await Services().purchasing->Initialise(productIds);
  if (catalogue.failure.isEmpty()) {
    products_ = catalogue.products;
  } else {
    Popups().OpenGeneralMessage("Store InitializationFailureReason:" + catalogue.failure);
    Game().inAppErrorAction(catalogue.failure);
  }
}

}  // namespace quellmoor
