/*
 * Keeps settings as text in an INI file: an integer is parsed from what the string read returns,
 * and a change is flushed to disk before its call returns.
 */
#include "platform/device/settings_store.h"

namespace quellmoor {

SettingsStore::SettingsStore(const QString& dataFolder)
    : file_(dataFolder + "/settings.ini", QSettings::IniFormat) {}

int SettingsStore::GetInt(const QString& key, int absent) const {
  bool isNumber = false;
  const int value = GetString(key).toInt(&isNumber);
  // Text such as "abc", or a number too large for an int, yields `absent` too.
  return isNumber ? value : absent;
}

QString SettingsStore::GetString(const QString& key, const QString& absent) const {
  return file_.value(key, absent).toString();
}

void SettingsStore::SetString(const QString& key, const QString& value) {
  // An absent key reads as empty text, so without HasKey a first empty value would not be stored.
  if (HasKey(key) && GetString(key) == value) return;
  file_.setValue(key, value);
  Save();
}

void SettingsStore::DeleteKey(const QString& key) {
  file_.remove(key);
  Save();
}

void SettingsStore::DeleteAll() {
  file_.clear();
  Save();
}

void SettingsStore::Save() {
  file_.sync();
  if (file_.status() == QSettings::AccessError) qWarning("The stored settings cannot be written");
}

}  // namespace quellmoor
