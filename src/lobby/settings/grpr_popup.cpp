/*
 * Accepting stores the configured version number before the popup goes, which records what was
 * agreed to; reading the policy leaves the popup open.
 */
#include "lobby/settings/grpr_popup.h"

#include "core/game_manager.h"
#include "platform/device/device.h"
#include "platform/device/settings_store.h"

namespace quellmoor {

void GRPRPopup::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "accept") {
    Stored().SetInt(Constants::GDPR_PREFS, Configuration().gdprVersionNumber);
    Destroy(this);
  } else if (action == "open") {
    Device::instance().OpenUrl(Game().settings.privacyPolicyUrl);
  }
}

}  // namespace quellmoor
