#pragma once

#include <QHash>
#include <QStringList>

#include "platform/engine/notification.h"
#include "platform/engine/singletons.h"

namespace quellmoor {

/// The current language and its texts: every JSON file under "Translations/<code>/". A text names
/// its parameters in braces, as in "Ends in {TIMER}". The choice of language is stored.
class Localisation : public Singletons<Localisation> {
 public:
  /// The stored setting that holds the code of the chosen language.
  static constexpr auto kLanguageKey = "Language";

  Localisation();

  const QStringList& LanguageCodes() const { return codes_; }
  /// In that language itself.
  QString LanguageName(const QString& code) const { return names_.value(code); }
  const QString& CurrentLanguageCode() const { return current_; }
  /// Ignores a code that is not listed.
  void SetLanguage(const QString& code);

  /// The key itself when the language has no text for it.
  QString Translate(const QString& key) const { return texts_.value(key, key); }

  Notification<> languageChanged;

 private:
  void Load(const QString& code);

  QStringList codes_;
  QHash<QString, QString> names_;
  QString current_;
  QHash<QString, QString> texts_;
};

}  // namespace quellmoor
