#pragma once

#include <QSettings>

#include "platform/engine/singletons.h"

namespace quellmoor {

/// The values kept on the device. Each change replaces the file in one step, so a kill in
/// mid-write leaves either the old state or the new one.
class SettingsStore : public Singletons<SettingsStore> {
 public:
  explicit SettingsStore(const QString& dataFolder);

  bool HasKey(const QString& key) const { return file_.contains(key); }
  int GetInt(const QString& key, int absent = 0) const;
  QString GetString(const QString& key, const QString& absent = {}) const;

  void SetInt(const QString& key, int value) { SetString(key, QString::number(value)); }
  void SetString(const QString& key, const QString& value);
  void DeleteKey(const QString& key);
  void DeleteAll();

 private:
  void Save();

  QSettings file_;
};

inline SettingsStore& Stored() { return SettingsStore::instance(); }

}  // namespace quellmoor
