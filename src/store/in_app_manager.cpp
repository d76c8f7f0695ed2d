/*
 * Loads the store's products, prices them for the offers and carries purchases to the server.
 * `BuyCoins` leads through `BuyProductID` and `ProcessPurchase` to `PurchasePackage`, which sends
 * the order and queues it in `unanswered_`. `ResponseManager` confirms the oldest queued order
 * when a reply comes. Purchases that could not be sent, or were pending at sign-in, are picked up
 * by `Update` through `mayHaveUnsent_`.
 */
#include "store/in_app_manager.h"

#include <QLocale>

#include "core/game_manager.h"
#include "platform/device/device.h"
#include "platform/engine/guard.h"
#include "platform/services/outside_services.h"

namespace quellmoor {
namespace {

constexpr auto kPurchaseEvent = "purchase_package";
/// In the product id of a package that only a first purchase may buy.
constexpr auto kFirstPurchaseWord = "first_time";

/// The name of a receipt's "purchaseState", which is also the key of its message.
QString PurchaseStateName(int state) {
  constexpr qint64 kFirstState = -3;
  static const QStringList kNames{"SERVICE_TIMEOUT",      "FEATURE_NOT_SUPPORTED",
                                  "SERVICE_DISCONNECTED", "OK",
                                  "USER_CANCELED",        "SERVICE_UNAVAILABLE",
                                  "BILLING_UNAVAILABLE",  "ITEM_UNAVAILABLE",
                                  "DEVELOPER_ERROR",      "ERROR",
                                  "ITEM_ALREADY_OWNED",   "ITEM_NOT_OWNED"};
  // The list starts at state -3, so 0 gives index 3, "OK", and 1 gives index 4, "USER_CANCELED". A
  // state outside the list comes back as its number.
  return kNames.value(state - kFirstState, QString::number(state));
}

/// Decoded, because the server checks a signature over these very characters.
QString ReceiptMember(const JsonValue& receipt, std::string_view key) {
  const JsonValue member = receipt[key];
  return member.kind() == JsonValue::Kind::Text ? member.Text()
                                                : STRING_ParseAndGetValue(receipt, key);
}

/// Until the sign-in is over the server would refuse a purchase, and no screen would credit it.
bool CanDeliver() {
  static const QStringList kBeforeSignIn{Constants::ASSET_DOWNLOAD_MANAGER_SCENE,
                                         Constants::START_SCENE, Constants::AUTHENTICATION_SCENE};
  return Network().IsSocketConnected_New && !kBeforeSignIn.contains(ActiveScene());
}

void ReportRevenue(const StoreProduct& product, const StorePurchase& purchase) {
  // Written with a decimal point whatever the player's locale, and with no more digits than the
  // value needs: 4.99 stays "4.99".
  const QString revenue =
      QString::number(product.localisedPrice, 'f', QLocale::FloatingPointShortest);
  Services().attribution->SendEvent("af_purchase", JsonValue::Object({
                                                       {"af_revenue", revenue},
                                                       {"af_currency", product.isoCurrencyCode},
                                                       {"af_quantity", "1"},
                                                       {"af_content_id", product.id},
                                                       {"af_order_id", purchase.transactionId},
                                                       {"af_receipt_id", purchase.receipt},
                                                   }));
}

}  // namespace

void InAppManager::OnEnable() { Listen(Game().OnSocketResponse, &InAppManager::ResponseManager); }

void InAppManager::OnUIClick(const QString&) { Sounds().Play(); }

Routine InAppManager::InitializePurchasing() {
  if (IsInitialized()) co_return;
  QStringList productIds;
  for (const JsonValue& package : inAppList) productIds.append(PackageName(package));
  const StoreCatalogue catalogue = co_await Services().purchasing->Initialise(productIds);
  if (catalogue.failure.isEmpty()) {
    // Even an empty catalogue counts as initialised from here on. After a failure `products_`
    // stays unset, so a later call tries again.
    products_ = catalogue.products;
  } else {
    Popups().OpenGeneralMessage("Store InitializationFailureReason:" + catalogue.failure);
    Game().inAppErrorAction(catalogue.failure);
  }
}

JsonList InAppManager::PackagesNamed(const QString& word) const {
  JsonList packages;
  std::ranges::copy_if(inAppList, std::back_inserter(packages),
                       [&](const JsonValue& entry) { return PackageName(entry).contains(word); });
  return packages;
}

// Callers must check `IsInitialized()` first, because `value()` throws while there is no
// catalogue. The result points into `products_`.
const StoreProduct* InAppManager::FindProduct(const QString& id) const {
  const auto found = std::ranges::find(products_.value(), id, &StoreProduct::id);
  return found != products_->end() && found->availableToPurchase ? &*found : nullptr;
}

QString InAppManager::GetLocalisedPrice(const QString& inappID, bool showDiscountedPrice,
                                        double multiplier, bool isStraightPrice) const {
  if (!IsInitialized()) {
    Popups().OpenGeneralMessage("Not initialized.");
    return {};
  }
  const StoreProduct* product = FindProduct(inappID);
  if (!product) return {};
  if (!showDiscountedPrice) return ui::Literal(product->localisedPriceString);

  const QString& code = product->isoCurrencyCode;
  // A currency without a known symbol is shown by its code.
  const QString symbol = ui::Literal(Device::instance().CurrencySymbol(code).value_or(code));
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  const auto money = [&](double amount) { return symbol + ' ' + locale.toString(amount, 'f', 2); };
  const double price = product->localisedPrice;
  // The real price comes second and the raised one is struck through: a price of 10 with a
  // multiplier of 0.5 gives 15.00 struck, then 10.00.
  return QString(isStraightPrice ? "<s><size=70%>%1</s></size>   %2"
                                 : "<s><size=50%>%1</s></size>\n%2")
      .arg(money(price + price * multiplier), money(price));
}

void InAppManager::BuyCoins(const QString& inappID) {
  if (!inappID.isEmpty()) BuyProductID(inappID);
}

Routine InAppManager::BuyProductID(QString productId) {
  if (!IsInitialized()) co_return DebugLog("BuyProductID FAIL. Not initialized.");
  const StoreProduct* onSale = FindProduct(productId);
  if (!onSale) {
    co_return DebugLog(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
  }
  // Copied before the wait, so that the revenue report does not depend on a pointer into
  // `products_` still being valid afterwards.
  const StoreProduct product = *onSale;
  DebugLog("Purchasing product asychronously: '" + productId + '\'');

  const PurchaseOutcome outcome = co_await Services().purchasing->Purchase(productId);
  if (!outcome.purchase) {
    Popups().OpenGeneralMessage("PurchaseFailureReason: " + outcome.failure);
    Game().inAppErrorAction(outcome.failure + " = " + productId);
  } else if (ProcessPurchase(*outcome.purchase)) {
    // Reported only here, for a purchase just made. `Update` ignores the result of
    // `ProcessPurchase`, so sending a pending purchase again adds no second report.
    ReportRevenue(product, *outcome.purchase);
  }
}

// True means that the purchase is left to the server, not that it has been sent or answered:
// `PurchasePackage` may have put it off.
bool InAppManager::ProcessPurchase(const StorePurchase& purchase) {
  const JsonValue receipt =
      purchase.receipt.isEmpty() ? JsonValue() : JsonValue::Parse(purchase.receipt.toUtf8());
  if (!receipt.IsNull() && ReceiptMember(receipt, "Store") != "fake") {
    const int state = INT_ParseAndGetValue(receipt["Payload"]["json"], "purchaseState");
    if (state == 0) {
      PurchasePackage(purchase, receipt);
      return true;
    }
    Popups().OpenGeneralMessage(GetLocalisedString(PurchaseStateName(state)));
  }
  // Reached without a receipt, with one from the "fake" store, or with a state other than 0.
  // Confirming keeps such a purchase from coming back among the pending ones.
  Services().purchasing->Confirm(purchase.transactionId);
  return false;
}

void InAppManager::PurchasePackage(const StorePurchase& purchase, const JsonValue& receipt) {
  if (!CanDeliver()) {
    // Nothing is lost by returning: the purchase is still unconfirmed in the store, and the flag
    // makes `Update` fetch it once delivery is possible.
    mayHaveUnsent_ = true;
    return;
  }
  // An order still waiting for its reply is not sent twice.
  if (std::ranges::count(unanswered_, purchase.transactionId, &Order::transactionId) > 0) return;

  JsonValue order = JsonValue::Object();
  for (const char* key : {"Store", "TransactionID", "Payload"}) {
    order.Set(key, ReceiptMember(receipt, key));
  }
  // Queued in the order of sending, since replies are matched by position alone. An order sent
  // without an entry here would shift every later match.
  unanswered_.push_back({purchase.transactionId, purchase.productId});
  Network().EmitData(kPurchaseEvent,
                     JsonValue::Object({{"packagename", purchase.productId}, {"orderId", order}}));
}

void InAppManager::ResponseManager(const ReplyEnvelope& reply) {
  if (reply.event == "login" && reply.success) {
    // The queue must be emptied along with setting the flag; otherwise the check for waiting
    // orders in `PurchasePackage` would hold back the very purchases that are to be sent again.
    unanswered_.clear();
    mayHaveUnsent_ = true;
  } else if (reply.event == kPurchaseEvent && !unanswered_.empty()) {
    const Order order = unanswered_.front();
    // Any answer closes the purchase, a refusal included; success matters only for the
    // first-purchase flag below.
    Services().purchasing->Confirm(order.transactionId);
    unanswered_.pop_front();
    // Until the next sign-in says otherwise, the first purchase has been made.
    if (reply.success && order.productId.contains(kFirstPurchaseWord)) {
      Configuration().firstPurchase = false;
    }
  }
}

void InAppManager::Update() {
  if (!mayHaveUnsent_ || !CanDeliver()) return;
  // Cleared before the loop, because `PurchasePackage` sets it again if delivery stops being
  // possible on the way. Clearing it afterwards would drop that retry.
  mayHaveUnsent_ = false;
  for (const StorePurchase& purchase : Services().purchasing->PendingPurchases()) {
    Guarded("a pending purchase", [&] { ProcessPurchase(purchase); });
  }
}

}  // namespace quellmoor
