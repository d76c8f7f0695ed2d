#pragma once

#include <QStringList>

#include <optional>
#include <vector>

#include "platform/engine/routine.h"

namespace quellmoor {

struct StoreProduct {
  QString id;
  bool availableToPurchase = false;
  QString localisedPriceString;
  double localisedPrice = 0;
  QString isoCurrencyCode;
};

/// The products that the store knows, or the name of the reason why it cannot be used.
struct StoreCatalogue {
  std::vector<StoreProduct> products;
  QString failure;
};

struct StorePurchase {
  QString productId;
  QString transactionId;
  /// JSON with "Store", "TransactionID" and "Payload". A secret: never log it.
  QString receipt;
};

/// What was paid for, or the name of the reason why nothing was.
struct PurchaseOutcome {
  std::optional<StorePurchase> purchase;
  QString failure;
};

/// The in-app store. Every product is a consumable.
class Purchasing {
 public:
  virtual ~Purchasing() = default;

  virtual Pending<StoreCatalogue> Initialise(const QStringList& productIds) = 0;
  virtual Pending<PurchaseOutcome> Purchase(const QString& productId) = 0;

  /// What is paid for but not yet confirmed, oldest first; the store keeps it across restarts.
  virtual std::vector<StorePurchase> PendingPurchases() const = 0;
  virtual void Confirm(const QString& transactionId) = 0;
};

}  // namespace quellmoor
