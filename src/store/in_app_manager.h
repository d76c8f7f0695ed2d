#pragma once

#include <deque>

#include "core/registry/game_manager_objects_handler.h"
#include "platform/services/purchasing.h"

namespace quellmoor {

/// The catalogue of packages and the way to the store. Part of the game-wide object.
///
/// It credits nothing. What is paid for stays pending in the store until the server has answered
/// for it, and is sent again after every sign-in until then.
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

  /// The entries of `inAppList` whose product id contains `word`.
  JsonList PackagesNamed(const QString& word) const;
  void BuyCoins(const QString& inappID);
  /// As markup; empty when the product is not on sale. With `showDiscountedPrice` a price higher by
  /// the share `multiplier` is struck through before it, on the same line if `isStraightPrice`.
  QString GetLocalisedPrice(const QString& inappID, bool showDiscountedPrice = false,
                            double multiplier = 0, bool isStraightPrice = true) const;

  void OnUIClick(const QString& action) override;

 private:
  void OnEnable() override;
  void Update() override;

  /// Null unless the store has it on sale.
  const StoreProduct* FindProduct(const QString& id) const;
  Routine BuyProductID(QString productId);
  /// False, and the purchase is closed, when there is nothing for the server to credit.
  bool ProcessPurchase(const StorePurchase& purchase);
  void PurchasePackage(const StorePurchase& purchase, const JsonValue& receipt);
  void ResponseManager(const ReplyEnvelope& reply);

  struct Order {
    QString transactionId;
    QString productId;
  };

  std::optional<std::vector<StoreProduct>> products_;
  /// The orders sent since the last sign-in. A reply names none: it answers the oldest.
  std::deque<Order> unanswered_;
  bool mayHaveUnsent_ = false;
};

inline InAppManager& InApp() { return InAppManager::instance(); }

/// The store's product id of a package.
inline QString PackageName(const JsonValue& package) {
  return STRING_ParseAndGetValue(package, "package_name");
}

}  // namespace quellmoor
