/*
 * Interface to push notifications, in-app messages and the triggers, tags and outcomes that go
 * with them. Callbacks are handed over in two groups, Handlers with Start and Observers with
 * Observe, and each receives one JsonValue. Triggers are added as one JSON object but read and
 * removed by key.
 */
#pragma once

#include <QStringList>

#include <functional>
#include <optional>

#include "platform/net/json_value.h"

namespace quellmoor {

/// The push-notification service. What it reports arrives as JSON objects.
class PushService {
 public:
  using Handler = std::function<void(const JsonValue&)>;

  /// Kept for the run, so they must not refer to a scene's objects.
  struct Handlers {
    Handler notificationReceived;
    Handler notificationOpened;
    Handler inAppMessageClicked;
  };
  struct Observers {
    Handler permissionChanged;
    Handler subscriptionChanged;
    Handler emailSubscriptionChanged;
  };
  struct Outcome {
    QString name;
    bool unique = false;
    // Empty when no number was given, which is not the same as 0.
    std::optional<double> value;
    // May be empty, so test it before the call: an empty std::function throws.
    Handler onSent;
  };
  enum class LogLevel { None, Verbose };

  virtual ~PushService() = default;

  virtual void SetLogLevel(LogLevel log, LogLevel alerts) = 0;
  virtual void Start(const QString& applicationId, Handlers handlers) = 0;
  virtual void ShowNotificationsInForeground() = 0;
  virtual void Observe(Observers observers) = 0;
  virtual JsonValue PermissionAndSubscriptionState() = 0;

  virtual void AddTriggers(const JsonValue& valuesByKey) = 0;
  virtual JsonValue TriggerValue(const QString& key) = 0;
  virtual void RemoveTriggers(const QStringList& keys) = 0;
  virtual void PauseInAppMessages(bool paused) = 0;
  virtual void SendOutcome(const Outcome& outcome) = 0;

  virtual void SetExternalUserId(const QString& id) = 0;
  virtual void SendTags(const JsonValue& tags) = 0;
};

}  // namespace quellmoor
