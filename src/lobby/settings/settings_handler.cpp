/*
 * Runs the settings panel. Each switch has one private method that sets its button, stores the
 * value and applies any effect; `OnEnable` calls it with the current status and the click methods
 * with the opposite. The account buttons are chosen anew at each opening, and the remaining
 * methods lead to other popups, scenes or pages.
 */
#include "lobby/settings/settings_handler.h"

#include "core/game_manager.h"
#include "platform/device/device.h"
#include "platform/device/settings_store.h"

namespace quellmoor {
namespace {

// The bool is stored as 1 or 0, which matches the comparisons with 1 throughout the class.
void SetSwitch(ui::Toggle& button, const char* key, bool isOn) {
  button.SetOn(isOn);
  Stored().SetInt(key, isOn);
  Sounds().Play();  // after storing, so that switching the sounds off is silent
}

}  // namespace

void SettingsHandler::OnEnable() {
  // These calls take the same path as a press, so they also start or stop the music to match its
  // status.
  VibrationToggle(Game().GetVibrationStatus() == 1);
  SoundToggle(Game().GetSoundStatus() == 1);
  MusicToggle(Game().GetMusicStatus() == 1);
  HandStrengthToggle(Game().GetHandStrengthStatus() == 1);
}

void SettingsHandler::OnUIClick(const QString& action) {
  if (action == "close") CloseSettingsPanel();
}

void SettingsHandler::OpenSettingsPanel() {
  Sounds().Play();
  // Done at each opening, because the buttons depend on how the player is signed in at that time.
  SetupLoginButtons();
  versionText->SetText(Game().IsDevelopment()
                           ? QString("Dev")
                           : "Prod#" + Game().VersionNumber + "(" QUELLMOOR_VERSION ")");
  Show();
}

void SettingsHandler::CloseSettingsPanel() {
  Sounds().Play();
  Hide();
}

// Shows the account buttons that fit the login and platform. A guest on iOS gets the small
// buttons; a guest elsewhere gets the Facebook button as a login. A Facebook player sees that
// button as a logout on every platform, and an Apple player sees the sign-out on iOS.
void SettingsHandler::SetupLoginButtons() {
  const LoginType login = LocalPlayer().loginType;
  const bool guest = login == LoginType::guest;
  smallButtonsGO->setVisible(IsIos() && guest);
  facebookGO->setVisible(login == LoginType::facebook || (guest && !IsIos()));
  facebookText->SetText(guest ? "Login with Facebook" : "Logout from Facebook");
  appleGO->setVisible(IsIos() && login == LoginType::apple);
  appleText->SetText("Sign out");
}

// Any status other than 1 counts as off, so a press then switches it on. The other click methods
// follow the same rule.
void SettingsHandler::Click_VibrationToggle() { VibrationToggle(Game().GetVibrationStatus() != 1); }

void SettingsHandler::Click_SoundToggle() { SoundToggle(Game().GetSoundStatus() != 1); }

void SettingsHandler::Click_MusicToggle() { MusicToggle(Game().GetMusicStatus() != 1); }

void SettingsHandler::Click_HandStrengthToggle() {
  HandStrengthToggle(Game().GetHandStrengthStatus() != 1);
}

void SettingsHandler::VibrationToggle(bool isOn) {
  SetSwitch(*vibrationButton, Constants::VIBRATIONS, isOn);
  // Called after `SetSwitch`, so the new setting is already stored when the vibration is
  // requested.
  Game().PlayVibration(VibrationType::PEEK);
}

void SettingsHandler::SoundToggle(bool isOn) { SetSwitch(*soundButton, Constants::SOUNDS, isOn); }

void SettingsHandler::MusicToggle(bool isOn) {
  SetSwitch(*musicButton, Constants::MUSIC, isOn);
  // Storing the switch does not touch music that is already playing, so it is started or stopped
  // here.
  if (isOn) {
    Sounds().PlayMusic();
  } else {
    Sounds().Stop(SoundManager::kMusic);
  }
}

void SettingsHandler::HandStrengthToggle(bool isOn) {
  SetSwitch(*handStrengthButton, Constants::HAND_STRENGTH, isOn);
}

// Login and logout share one path: a guest who wants to sign in with Facebook is signed out first
// as well.
void SettingsHandler::FacebookLoginLogout() {
  Sounds().Play();
  Game().LogoutPermanent();
}

void SettingsHandler::OpenSupportPanel() {
  Sounds().Play();
  Popups().OpenSupportPopup();
}

void SettingsHandler::OpenLanguagePanel() {
  Sounds().Play();
  Popups().OpenLanguagePopup();
}

void SettingsHandler::OpenTutorialScene() {
  Sounds().Play();
  Game().LoadScene(Constants::GAME_SCENE_TUTORIAL);
}

void SettingsHandler::OpenActivityLogPanel() {
  Sounds().Play();
  Popups().OpenActivityLogPopup(true);
}

void SettingsHandler::OpenTermsPolicy() {
  Sounds().Play();
  Device::instance().OpenUrl(Game().settings.privacyPolicyUrl);
}

}  // namespace quellmoor
