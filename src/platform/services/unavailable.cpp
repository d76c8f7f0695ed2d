/*
 * Gives each outside service a harmless default, so that callers need not test for a missing one.
 * The store, video and sign-in classes answer with a failure, an empty value or false, and do
 * nothing else. The constructor installs them and has ReportTo fill the other four places.
 */
#include "platform/services/outside_services.h"

namespace quellmoor {
namespace {

class NoPurchasing : public Purchasing {
  Pending<StoreCatalogue> Initialise(const QStringList&) override {
    return StoreCatalogue{.failure = "PurchasingUnavailable"};
  }
  Pending<PurchaseOutcome> Purchase(const QString&) override {
    return PurchaseOutcome{.failure = "PurchasingUnavailable"};
  }
  std::vector<StorePurchase> PendingPurchases() const override { return {}; }
  void Confirm(const QString&) override {}
};

class NoAdvertising : public Advertising {
  void Initialise(const QString&, bool) override {}
  bool IsReady(const QString&) const override { return false; }
  Pending<VideoResult> Show(const QString&) override { return VideoResult::Failed; }
};

class NoFacebook : public FacebookService {
  bool IsInitialised() const override { return false; }
  Pending<bool> Initialise(std::function<void(bool)>) override { return false; }
  void ActivateApp() override {}
  Pending<std::optional<QString>> LogIn(const QStringList&) override {
    // Spelt out as an empty optional, which means a login without a user, not a Pending without an
    // answer.
    return std::optional<QString>();
  }
  Pending<JsonValue> Get(const QString&) override { return JsonValue(); }
  Pending<QImage> GetPicture(const QString&) override { return QImage(); }
};

class NoAppleSignIn : public AppleSignIn {
  Pending<AppleAccount> LogIn() override { return AppleAccount{.error = "unavailable"}; }
};

}  // namespace

OutsideServices::OutsideServices()
    : purchasing(std::make_unique<NoPurchasing>()),
      advertising(std::make_unique<NoAdvertising>()),
      facebook(std::make_unique<NoFacebook>()),
      apple(std::make_unique<NoAppleSignIn>()) {
  // An empty log makes the loggers silent. After this no service pointer is null.
  ReportTo({});
}

}  // namespace quellmoor
