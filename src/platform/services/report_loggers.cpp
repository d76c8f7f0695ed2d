/*
 * Implements push, analytics, crash reports and attribution as classes that turn reports into
 * lines of text, and installs all four through ReportTo. Each joins a service's interface to
 * Logger, which holds the service's name and the log. With an empty log the same classes play the
 * unavailable services: nothing is written, and analytics names the obstacle when asked. Push
 * alone keeps state, its triggers, whether or not there is a log.
 */
#include "platform/services/outside_services.h"

namespace quellmoor {
namespace {

/// Without a log it stands for a service that is unavailable.
class Logger {
 public:
  Logger(const char* service, ReportLog log) : service_(service), log_(std::move(log)) {}

 protected:
  bool IsAvailable() const { return log_ != nullptr; }
  void Write(const QString& line) const {
    // The service "push" and the line "start" give "[push] start". One call fills in both, so a %1
    // inside the line stays as it is.
    if (log_) log_(QString("[%1] %2").arg(service_, line));
  }

 private:
  // Not copied, so it must outlive the logger; ReportTo passes literals.
  const char* service_;
  ReportLog log_;
};

struct LoggedAnalytics : Analytics, Logger {
  using Logger::Logger;

  QString CheckDependencies() const override { return IsAvailable() ? "" : "unavailable"; }
  void EnableCollection() override { Write("collect"); }
  void SetIdleTimeout(int minutes) override { Write(QString("idle time-out %1 min").arg(minutes)); }
  void LogEvent(const QString& name) override { Write("event " + name); }
  void SetUserId(const QString& id) override { Write("user " + id); }
  void SetUserProperty(const QString& name, const QString& value) override {
    Write(name + " = " + value);
  }
};

struct LoggedCrashReports : CrashReports, Logger {
  using Logger::Logger;

  void Log(const QString& line) override { Write(line); }
  void LogException(const QString& description) override { Write("exception " + description); }
  void SetCustomKey(const QString& key, const QString& value) override {
    Write(key + " = " + value);
  }
};

struct LoggedAttribution : Attribution, Logger {
  using Logger::Logger;

  // The values may hold a receipt, so they stay out of the log.
  void SendEvent(const QString& name, const JsonValue&) override { Write("event " + name); }
};

struct LoggedPush : PushService, Logger {
  using Logger::Logger;

  void SetLogLevel(LogLevel, LogLevel) override { Write("log level"); }
  // The handlers are dropped, so none is ever called from here.
  void Start(const QString&, Handlers) override { Write("start"); }
  void ShowNotificationsInForeground() override { Write("show in foreground"); }
  void Observe(Observers) override { Write("observe"); }
  JsonValue PermissionAndSubscriptionState() override {
    return JsonValue::Object({{"subscribed", false}});
  }
  void AddTriggers(const JsonValue& valuesByKey) override {
    // Merges: a known key gets the new value and the others stay. The key is copied because its
    // view lives only as long as the object.
    for (const auto& [key, value] : valuesByKey.Fields()) triggers[std::string(key)] = value;
    Write("add triggers " + valuesByKey.Print());
  }
  // An unknown key gives null, and the look-up leaves a null entry for it in the map.
  JsonValue TriggerValue(const QString& key) override { return triggers[key.toStdString()]; }
  void RemoveTriggers(const QStringList& keys) override {
    for (const QString& key : keys) triggers.erase(key.toStdString());
    Write("remove triggers " + keys.join(", "));
  }
  void PauseInAppMessages(bool paused) override { Write(paused ? "pause" : "do not pause"); }
  // Neither the value nor onSent is used, so a caller must not wait for onSent.
  void SendOutcome(const Outcome& outcome) override { Write("outcome " + outcome.name); }
  void SetExternalUserId(const QString& id) override { Write("user " + id); }
  void SendTags(const JsonValue& tags) override { Write("tags " + tags.Print()); }

  std::map<std::string, JsonValue> triggers;
};

}  // namespace

// Destroys the four earlier services, and with them the triggers push held, so keep no reference
// to one across this call.
void OutsideServices::ReportTo(const ReportLog& log) {
  push = std::make_unique<LoggedPush>("push", log);
  analytics = std::make_unique<LoggedAnalytics>("analytics", log);
  crashReports = std::make_unique<LoggedCrashReports>("crash reports", log);
  attribution = std::make_unique<LoggedAttribution>("attribution", log);
}

}  // namespace quellmoor
