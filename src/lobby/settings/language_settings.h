#pragma once

#include "core/popups/popup_data.h"
#include "platform/engine/component.h"

namespace quellmoor {

/// Confirms a change of language, which signs the player out so that every screen is built anew.
class LanguageSettings : public Component, public LanguageChoicePopup {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnUIClick(const QString& action) override;

 private:
  void ChangeLanguage();
};

}  // namespace quellmoor
