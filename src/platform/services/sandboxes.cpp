/*
 * Stands in for the store, the video service and both sign-ins with system dialogs in which the
 * player picks the answer. Each dialog hands back the name of an action, and the callback turns it
 * into the result of the Pending that the caller already holds. Purchases also go into a ledger
 * file, where they stay until Confirm removes them, so they survive a restart. UseSandboxes
 * installs the four classes and leaves the reporting services to ReportTo.
 */
#include <QLocale>
#include <QSettings>
#include <QUuid>

#include "platform/device/device.h"
#include "platform/services/outside_services.h"
#include "platform/ui/sprites.h"
#include "platform/ui/system_dialog.h"

namespace quellmoor {
namespace {

using ui::SystemDialog;

/// Sells whatever it is asked about. Unconfirmed purchases lie in a file of its own, as they would
/// in a real store's account.
class SandboxPurchasing : public Purchasing {
 public:
  explicit SandboxPurchasing(const QString& dataFolder)
      : ledger_(dataFolder + "/sandbox-store.ini", QSettings::IniFormat) {}

  Pending<StoreCatalogue> Initialise(const QStringList& productIds) override {
    StoreCatalogue catalogue;
    for (const QString& id : productIds) {
      const double price = PriceOf(id);
      catalogue.products.push_back(
          {id, true, '$' + QLocale().toString(price, 'f', 2), price, "USD"});
    }
    return catalogue;
  }

  Pending<PurchaseOutcome> Purchase(const QString& productId) override {
    Pending<PurchaseOutcome> outcome;
    SystemDialog::Open(
        "System/SandboxStore", "Sandbox store", productId,
        [this, outcome, productId](const QString& action) {
          // The callback uses this object's ledger, so the sandbox must outlive the dialog.
          if (action == "sandboxBuy") return outcome.Resolve({Sell(productId)});
          // An action other than buying or cancelling counts as a declined payment.
          outcome.Resolve(
              {.failure = action == "sandboxCancel" ? "UserCancelled" : "PaymentDeclined"});
        });
    return outcome;
  }

  std::vector<StorePurchase> PendingPurchases() const override {
    std::vector<StorePurchase> purchases;
    for (const QString& transactionId : ledger_.childKeys()) {
      // The ledger holds only the product id under each transaction id. Record rebuilds the
      // receipt from the two, so it equals the one that Sell gave out.
      purchases.push_back(Record(ledger_.value(transactionId).toString(), transactionId));
    }
    return purchases;
  }

  void Confirm(const QString& transactionId) override {
    if (transactionId.isEmpty()) return;  // which would remove every key
    ledger_.remove(transactionId);
    // Written at once, so that a crash does not bring a confirmed purchase back.
    ledger_.sync();
  }

 private:
  /// By the number that ends the id, so that "pack_3" costs more than "pack_2".
  static double PriceOf(const QString& id) {
    static constexpr std::array kPrices{2.99, 0.99, 1.99, 4.99, 9.99, 19.99, 49.99, 99.99};
    // "pack_3" gives index 3 and costs 4.99, "pack_2" costs 1.99. An ending that is no number
    // counts as 0 and costs 2.99, and anything above 7 is held at the last price, so "pack_12"
    // costs 99.99.
    return kPrices[std::min<std::size_t>(id.section('_', -1).toUInt(), kPrices.size() - 1)];
  }

  static StorePurchase Record(const QString& productId, const QString& transactionId) {
    const JsonValue payload = JsonValue::Object({{"productId", productId}, {"purchaseState", 0}});
    // The payload goes in as printed text, not as a nested object, so a reader has to parse it a
    // second time.
    const JsonValue receipt = JsonValue::Object(
        {{"Store", "sandbox"}, {"TransactionID", transactionId}, {"Payload", payload.Print()}});
    return {productId, transactionId, receipt.Print()};
  }

  StorePurchase Sell(const QString& productId) {
    // The time comes first, so that the ledger's key order is the order of purchase.
    const QString transactionId = QString::number(QDateTime::currentMSecsSinceEpoch()) + '-' +
                                  QUuid::createUuid().toString(QUuid::Id128);
    // Stored before the outcome is resolved, so that a purchase is still pending if the game stops
    // before confirming it.
    ledger_.setValue(transactionId, productId);
    ledger_.sync();
    return Record(productId, transactionId);
  }

  QSettings ledger_;
};

class SandboxAdvertising : public Advertising {
  void Initialise(const QString&, bool) override { initialised_ = true; }
  // Once initialised, a video is ready for every placement, however many have been shown.
  bool IsReady(const QString&) const override { return initialised_; }

  Pending<VideoResult> Show(const QString& placement) override {
    Pending<VideoResult> result;
    SystemDialog::Open("System/SandboxVideo", "Sandbox video", placement,
                       [result](const QString& action) {
                         // An action other than finishing or skipping counts as a failure.
                         result.Resolve(action == "sandboxFinish" ? VideoResult::Finished
                                        : action == "sandboxSkip" ? VideoResult::Skipped
                                                                  : VideoResult::Failed);
                       });
    return result;
  }

  bool initialised_ = false;
};

constexpr auto kSandboxName = "Sandy Boxer";

/// One account for each provider and device.
QString SandboxUserId(const QString& provider) {
  return provider + '-' + Device::instance().UniqueId().left(12);
}

class SandboxFacebook : public FacebookService {
  // The stored callback doubles as the flag, so Initialise with an empty one leaves the service
  // uninitialised.
  bool IsInitialised() const override { return onGameShown_ != nullptr; }
  void ActivateApp() override {}

  Pending<bool> Initialise(std::function<void(bool)> onGameShown) override {
    onGameShown_ = std::move(onGameShown);
    return true;
  }

  Pending<std::optional<QString>> LogIn(const QStringList&) override {
    Pending<std::optional<QString>> userId;
    // Told before the dialog opens that the game is hidden, and below, whatever the action, that
    // it is back before the login is resolved.
    if (onGameShown_) onGameShown_(false);
    SystemDialog::Open("System/SandboxSignIn", "Sandbox Facebook sign-in", kSandboxName,
                       [this, userId](const QString& action) {
                         if (onGameShown_) onGameShown_(true);
                         if (action != "sandboxSignIn") return userId.Resolve(std::nullopt);
                         userId.Resolve(SandboxUserId("facebook"));
                       });
    return userId;
  }

  Pending<JsonValue> Get(const QString&) override {
    return JsonValue::Object({{"name", kSandboxName}});
  }

  Pending<QImage> GetPicture(const QString&) override {
    return ui::Sprites::instance().Render("System/sandbox_portrait", {256, 256});
  }

  std::function<void(bool)> onGameShown_;
};

class SandboxAppleSignIn : public AppleSignIn {
  Pending<AppleAccount> LogIn() override {
    Pending<AppleAccount> account;
    SystemDialog::Open("System/SandboxSignIn", "Sandbox Apple sign-in", kSandboxName,
                       [account](const QString& action) {
                         // The action's name serves as the error, which stays empty on success.
                         if (action != "sandboxSignIn") return account.Resolve({.error = action});
                         account.Resolve({SandboxUserId("apple"), kSandboxName});
                       });
    return account;
  }
};

}  // namespace

// Replaces all eight services, so call it before anything keeps a reference to one of them.
void OutsideServices::UseSandboxes(const QString& dataFolder, const ReportLog& log) {
  purchasing = std::make_unique<SandboxPurchasing>(dataFolder);
  advertising = std::make_unique<SandboxAdvertising>();
  facebook = std::make_unique<SandboxFacebook>();
  apple = std::make_unique<SandboxAppleSignIn>();
  ReportTo(log);
}

}  // namespace quellmoor
