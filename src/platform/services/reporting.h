#pragma once

#include <QString>

#include "platform/net/json_value.h"

namespace quellmoor {

class Analytics {
 public:
  virtual ~Analytics() = default;

  /// Empty when the service can start, else what stands in its way.
  virtual QString CheckDependencies() const = 0;
  virtual void EnableCollection() = 0;
  virtual void SetIdleTimeout(int minutes) = 0;
  virtual void LogEvent(const QString& name) = 0;
  virtual void SetUserId(const QString& id) = 0;
  virtual void SetUserProperty(const QString& name, const QString& value) = 0;
};

class CrashReports {
 public:
  virtual ~CrashReports() = default;

  virtual void Log(const QString& line) = 0;
  virtual void LogException(const QString& description) = 0;
  virtual void SetCustomKey(const QString& key, const QString& value) = 0;
};

/// The install-attribution service.
class Attribution {
 public:
  virtual ~Attribution() = default;

  /// `values` is an object of texts, or null.
  virtual void SendEvent(const QString& name, const JsonValue& values) = 0;
};

}  // namespace quellmoor
