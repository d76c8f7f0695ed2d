/*
 * Fills one dialog template with the texts of a PopupType and acts on its button by that same
 * type. The type is stored on the popup when it opens, and each later click reads it back. Support
 * mails are also composed here, for the blocked account and for other callers.
 */
#include "core/popups/general_popup.h"

#include "core/game_manager.h"
#include "platform/device/device.h"

namespace quellmoor {
namespace {

struct DialogKeys {
  const char* title;
  const char* body;
  const char* button;
};

/// In the order of `PopupType`.
constexpr DialogKeys kDialogKeys[] = {
    {"account_blocked_title", "account_blocked_body", "contact_support"},
    {"another_login_title", "another_login_body", "another_login_button"},
    {"update_game_title", "update_game_body", "update_game_button"},
    {"maintenance_title", "maintenance_body", "ok"},
};

}  // namespace

void GeneralPopup::OpenGeneralPopup(PopupType type) {
  // Has to come before the lookup, which reads the stored type back as its index.
  SetPopupType(static_cast<int>(type));
  const DialogKeys& keys = At(kDialogKeys, popupType());
  titleText->SetTextKey(keys.title);
  bodyText->SetTextKey(keys.body);
  buttonText->SetTextKey(keys.button);
  OpenPopup(popupTransform);
}

void GeneralPopup::OnUIClick(const QString& action) {
  Sounds().Play();
  // Other actions get the click sound and nothing more.
  if (action != "button" && action != "close") return;
  switch (static_cast<PopupType>(popupType())) {
    case PopupType::Blocked:
      return WriteToSupport("Account Unblock Request");
    case PopupType::KickedOut:
      return ClosePopup(popupTransform);
    case PopupType::UpdateApp:
      return Device::instance().OpenUrl(Game().settings.appUrl);
    case PopupType::Maintenance:
      // Neither button nor close does anything here, so the maintenance dialog stays up.
      return;
  }
}

void WriteToSupport(const QString& topic, const QString& body) {
  const QString subject = topic + " - Device ID : " + Device::instance().UniqueId() +
                          " Player ID : " + Game().GetLocalPlayerID();
  // Encoding keeps spaces and "&" in the texts from breaking the link: "Account Unblock Request"
  // becomes "Account%20Unblock%20Request".
  Device::instance().OpenUrl(QUrl::fromEncoded("mailto:" + Game().settings.supportEmail.toUtf8() +
                                               "?subject=" + QUrl::toPercentEncoding(subject) +
                                               "&body=" + QUrl::toPercentEncoding(body)));
}

}  // namespace quellmoor
