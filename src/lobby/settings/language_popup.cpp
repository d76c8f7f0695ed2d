/*
 * Builds a row for each known language as the popup wakes, and passes other button words on as
 * language codes.
 */
#include "lobby/settings/language_popup.h"

#include "core/game_manager.h"
#include "lobby/settings/language_holder.h"
#include "platform/device/localisation.h"

namespace quellmoor {

void LanguagePopup::Awake() {
  OpenPopup(popupTransform);
  for (const QString& code : Localisation::instance().LanguageCodes()) {
    Instantiate<LanguageHolder>(rowTemplate.get(), rowParent)->UpdateIcons(code);
  }
}

void LanguagePopup::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") {
    ClosePopup(popupTransform);
  } else if (action != "button") {
    // The word "button" is kept out, since it would otherwise be set as a language.
    Localisation::instance().SetLanguage(action);
  }
}

}  // namespace quellmoor
