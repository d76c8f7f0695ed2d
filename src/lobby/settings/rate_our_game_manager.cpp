/*
 * Choosing to rate stores a 1 and opens the store page but leaves the popup up; "close" and
 * "maybe" remove it and store nothing.
 */
#include "lobby/settings/rate_our_game_manager.h"

#include "core/game_manager.h"
#include "platform/device/device.h"
#include "platform/device/settings_store.h"

namespace quellmoor {

void RateOurGameManager::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "rate") {
    Stored().SetInt(Constants::RATE_GAME_PREFS, 1);
    Device::instance().OpenUrl(Game().settings.storePageUrl);
  } else if (action == "close" || action == "maybe") {
    Destroy(this);
  }
}

}  // namespace quellmoor
