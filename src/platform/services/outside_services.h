#pragma once

#include <functional>
#include <memory>

#include "platform/engine/singletons.h"
#include "platform/services/advertising.h"
#include "platform/services/purchasing.h"
#include "platform/services/push.h"
#include "platform/services/reporting.h"
#include "platform/services/sign_in.h"

namespace quellmoor {

/// Receives one line for each call to a stand-in that only takes reports.
using ReportLog = std::function<void(const QString&)>;

/// The services that other companies run. As constructed, each answers "unavailable", grants
/// nothing and reports nowhere; a port to a phone puts the real ones in their places.
struct OutsideServices : Singletons<OutsideServices> {
  OutsideServices();

  /// For development: labelled sandboxes that let the player choose each answer.
  void UseSandboxes(const QString& dataFolder, const ReportLog& log);
  /// Analytics, crash reports, attribution and push write to `log`.
  void ReportTo(const ReportLog& log);

  std::unique_ptr<Purchasing> purchasing;
  std::unique_ptr<Advertising> advertising;
  std::unique_ptr<FacebookService> facebook;
  std::unique_ptr<AppleSignIn> apple;
  std::unique_ptr<PushService> push;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<CrashReports> crashReports;
  std::unique_ptr<Attribution> attribution;
};

inline OutsideServices& Services() { return OutsideServices::instance(); }

}  // namespace quellmoor
