/*
 * Shows one language as a flag, a name and a mark if it is current, and asks for confirmation
 * before changing to it.
 */
#include "lobby/settings/language_holder.h"

#include "core/game_manager.h"
#include "platform/device/localisation.h"

namespace quellmoor {

void LanguageHolder::UpdateIcons(const QString& langCode) {
  const Localisation& localisation = Localisation::instance();
  // Kept for the press, which carries only the word "change" and no code.
  langCode_ = langCode;
  flagImg->SetSprite("Language/" + langCode);
  flagNameText->SetText(localisation.LanguageName(langCode));
  selectedGO->setVisible(langCode == localisation.CurrentLanguageCode());
}

void LanguageHolder::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action != "change") return;
  // A row that was never filled has no language to offer.
  if (langCode_.isEmpty())
    return Popups().OpenGeneralMessage(GetLocalisedString("please_try_again"));
  Popups().OpenLanguageSettingsPopup(langCode_);
}

}  // namespace quellmoor
