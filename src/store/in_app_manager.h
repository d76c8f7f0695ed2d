#pragma once

#include "core/registry/game_manager_objects_handler.h"
#include "platform/services/purchasing.h"

namespace quellmoor {

/// The catalogue of packages and the way to the store. Part of the game-wide object.
class InAppManager : public Component, public Singletons<InAppManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Bought with money through the store.
  JsonList inAppList;
  /// Chips bought with gems through the server.
  JsonList inAppData_GemsToCoins;
  // The offers among `inAppList`, which the main menu picks out.
  JsonList dailyOffersList;
  JsonList specialOffersList;
  JsonList oneTimePromoList;

  /// Registers `inAppList` with the store, once a run.
  Routine InitializePurchasing();
  bool IsInitialized() const { return products_.has_value(); }

 private:
  std::optional<std::vector<StoreProduct>> products_;
};

}  // namespace quellmoor
