/*
 * Keeps the texts of one language in memory, loaded from JSON resources. The constructor reads the
 * language list first, because the stored code is checked against it.
 */
#include "platform/device/localisation.h"

#include <QDir>

#include "platform/device/settings_store.h"
#include "platform/engine/resources.h"
#include "platform/net/json_value.h"

namespace quellmoor {

Localisation::Localisation() {
  const JsonValue languages = JsonValue::Parse(resources::Read("Translations/languages.json"));
  for (const auto& [code, name] : languages.Fields()) {
    codes_.append(QString::fromUtf8(code.data(), std::ssize(code)));
    names_.insert(codes_.last(), name.Text());
  }
  const QString stored = Stored().GetString(kLanguageKey);
  // An unlisted code falls back to the first language; value(0) gives an empty string if the list
  // is empty.
  Load(codes_.contains(stored) ? stored : codes_.value(0));
}

void Localisation::SetLanguage(const QString& code) {
  if (!codes_.contains(code)) return;
  Stored().SetString(kLanguageKey, code);
  Load(code);
  // Sent after Load, so that listeners read the new texts.
  languageChanged();
}

void Localisation::Load(const QString& code) {
  current_ = code;
  texts_.clear();
  const QString folder = "Translations/" + code + '/';
  for (const QString& file : QDir(":/" + folder).entryList({"*.json"})) {
    const JsonValue texts = JsonValue::Parse(resources::Read(folder + file));
    for (const auto& [key, text] : texts.Fields()) {
      // A key found in two files keeps the later text.
      texts_.insert(QString::fromUtf8(key.data(), std::ssize(key)), text.Text());
    }
  }
}

}  // namespace quellmoor
