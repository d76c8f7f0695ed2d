#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// The settings panel, which lives hidden in its screen: the stored switches, the account button,
/// and the ways to language, support, tutorial and hand history.
class SettingsHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Toggle, vibrationButton)
  SCENE_FIELD(quellmoor::ui::Toggle, soundButton)
  SCENE_FIELD(quellmoor::ui::Toggle, musicButton)
  SCENE_FIELD(quellmoor::ui::Toggle, handStrengthButton)
  SCENE_FIELD(QQuickItem, facebookGO)
  SCENE_FIELD(quellmoor::ui::Label, facebookText)
  SCENE_FIELD(QQuickItem, appleGO)
  SCENE_FIELD(quellmoor::ui::Label, appleText)
  /// The two sign-in buttons of a guest on iOS.
  SCENE_FIELD(QQuickItem, smallButtonsGO)
  SCENE_FIELD(quellmoor::ui::Label, versionText)

  void OnUIClick(const QString& action) override;
  Q_INVOKABLE void OpenSettingsPanel();
  Q_INVOKABLE void CloseSettingsPanel();
  Q_INVOKABLE void Click_VibrationToggle();
  Q_INVOKABLE void Click_SoundToggle();
  Q_INVOKABLE void Click_MusicToggle();
  Q_INVOKABLE void Click_HandStrengthToggle();
  Q_INVOKABLE void FacebookLoginLogout();
  Q_INVOKABLE void OpenSupportPanel();
  Q_INVOKABLE void OpenLanguagePanel();
  Q_INVOKABLE void OpenTutorialScene();
  Q_INVOKABLE void OpenActivityLogPanel();
  Q_INVOKABLE void OpenTermsPolicy();

 private:
  void OnEnable() override;

  void VibrationToggle(bool isOn);
  void SoundToggle(bool isOn);
  void MusicToggle(bool isOn);
  void HandStrengthToggle(bool isOn);
  void SetupLoginButtons();
};

}  // namespace quellmoor
