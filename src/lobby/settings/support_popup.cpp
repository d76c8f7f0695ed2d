#include "lobby/settings/support_popup.h"

#include "core/game_manager.h"
#include "core/popups/general_popup.h"
#include "core/screens.h"
#include "platform/device/device.h"

namespace quellmoor {
namespace {

void SendEmail() {
  const LiveTable* table =
      ActiveScene() == Constants::GAME_SCENE ? FindInScene<LiveTable>() : nullptr;
  WriteToSupport("Support Request", table ? "Table ID : " + table->TableID() : QString());
}

}  // namespace

void SupportPopup::Start() { OpenPopup(popupTransform); }

void SupportPopup::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "email") {
    SendEmail();
  } else if (action == "discord") {
    Device::instance().OpenUrl(Game().settings.discordUrl);
  } else if (action == "telegram") {
    Device::instance().OpenUrl(Game().settings.telegramUrl);
  } else if (action == "close") {
    ClosePopup(popupTransform);
  }
}

}  // namespace quellmoor
