/*
 * The settings are already gone once Awake has run, so the repair button just has to quit, and
 * CloseUI brings nothing back.
 */
#include "startup/repair_popup.h"

#include "core/game_manager.h"
#include "platform/device/device.h"
#include "platform/device/settings_store.h"

namespace quellmoor {

void RepairPopup::Awake() {
  Stored().DeleteAll();
  DebugLog("Delete all files");
  OpenPopup(popupTransform);
}

void RepairPopup::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "repair") Device::instance().Quit();
}

void RepairPopup::CloseUI() { ClosePopup(popupTransform); }

}  // namespace quellmoor
