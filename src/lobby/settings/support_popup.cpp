/*
 * Offers a mail to support and links to the two groups, taking the addresses of the groups from
 * the game's settings. These choices leave the popup open; only "close" ends it.
 */
#include "lobby/settings/support_popup.h"

#include "core/game_manager.h"
#include "core/popups/general_popup.h"
#include "platform/device/device.h"
#include "table/table_manager.h"

namespace quellmoor {
namespace {

void SendEmail() {
  // The table is asked for its ID only in the game scene. From any other scene the mail starts
  // with an empty text.
  const bool atTable = ActiveScene() == Constants::GAME_SCENE;
  WriteToSupport("Support Request",
                 atTable ? "Table ID : " + CurrentTable().gameTableID : QString());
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
