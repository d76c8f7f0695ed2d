/*
 * Starts the push service with handlers that write to the debug log, then observes changes of
 * permission and subscription. Once the service runs, Start goes on to SendTriggers and
 * SendOutcomes, which share the same LogAs handlers.
 */
#include "startup/notification_manager.h"

#include "core/game_manager.h"
#include "platform/services/outside_services.h"

namespace quellmoor {
namespace {

// `what` is captured by value, because the handler is called long after the string passed in has
// gone.
PushService::Handler LogAs(const QString& what) {
  return [what](const JsonValue& report) { DebugLog(what + ": ", report); };
}

// Removes the three triggers again before it ends, so none of them stays set for in-app messages.
void SendTriggers(PushService& push) {
  push.AddTriggers(JsonValue::Object({{"key", "value"}}));
  DebugLog("Trigger key: key value: " + TextForm(push.TriggerValue("key")));
  push.AddTriggers(JsonValue::Object({{"key1", "value1"}, {"key2", 2}}));
  push.RemoveTriggers({"key"});
  push.RemoveTriggers({"key1", "key2"});
  push.PauseInAppMessages(false);
}

void SendOutcomes(PushService& push) {
  constexpr double kValue = 3.2;
  const PushService::Handler logged = LogAs("Outcome sent");
  // The outcomes go in pairs, the first without a handler and the second with its result logged.
  // The flag marks the unique ones.
  push.SendOutcome({"normal_1", false, {}, {}});
  push.SendOutcome({"normal_2", false, {}, logged});
  push.SendOutcome({"unique_1", true, {}, {}});
  push.SendOutcome({"unique_2", true, {}, logged});
  push.SendOutcome({"value_1", false, kValue, {}});
  push.SendOutcome({"value_2", false, kValue, logged});
}

}  // namespace

void NotificationManager::Start() {
  PushService& push = *Services().push;
  push.SetLogLevel(PushService::LogLevel::Verbose, PushService::LogLevel::None);
  push.Start(Game().settings.pushAppId, {.notificationReceived = LogAs("Notification received"),
                                         .notificationOpened = LogAs("Notification opened"),
                                         .inAppMessageClicked = LogAs("In-app message clicked")});
  push.ShowNotificationsInForeground();
  push.Observe({.permissionChanged = LogAs("Push permission changed"),
                .subscriptionChanged = LogAs("Push subscription changed"),
                .emailSubscriptionChanged = LogAs("E-mail subscription changed")});
  push.PermissionAndSubscriptionState();
  SendTriggers(push);
  SendOutcomes(push);
}

}  // namespace quellmoor
