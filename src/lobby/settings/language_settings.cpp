/*
 * Applies the chosen language on "yes" and closes without a change on "close".
 */
#include "lobby/settings/language_settings.h"

#include "core/game_manager.h"
#include "platform/device/localisation.h"

namespace quellmoor {

void LanguageSettings::OnUIClick(const QString& action) {
  if (action == "yes") {
    ChangeLanguage();
  } else if (action == "close") {
    Destroy(this);
  }
}

void LanguageSettings::ChangeLanguage() {
  if (langCode.isEmpty())
    return Popups().OpenGeneralMessage(GetLocalisedString("please_try_again"));
  // Set before the sign-out, so that the screens built afterwards find the new language.
  Localisation::instance().SetLanguage(langCode);
  Game().LogoutPermanent();
}

}  // namespace quellmoor
