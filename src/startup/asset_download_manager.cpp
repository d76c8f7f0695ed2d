/*
 * Asks the server for its configuration and picks one of three ends: the maintenance popup, the
 * update popup or the start scene. When no reply comes, the maintenance popup opens as well.
 */
#include "startup/asset_download_manager.h"

#include "core/game_manager.h"

namespace quellmoor {

Routine AssetDownloadManager::CheckMaintenanceAndVersion() {
  constexpr double kTimeoutSeconds = 5;
  const QString url = Configuration().CONNECT_URL + "/version";
  const std::optional<JsonValue> reply = co_await Network().RequestListing(url, kTimeoutSeconds);
  if (reply) {
    UpdateConfig(*reply);
  } else {
    Popups().OpenGeneralPopup(PopupType::Maintenance, true);
  }
}

void AssetDownloadManager::UpdateConfig(const JsonValue& reply) {
  DebugLog("Config : ", reply);
  Config& config = Configuration();
  config.ReadVersionReply(reply);

  // Maintenance is tested first and hides an outdated version. The version test is for inequality,
  // so a client newer than the server's number stops too.
  if (config.isMaintenance) {
    Popups().OpenGeneralPopup(PopupType::Maintenance, true);
    sliderText->SetTextKey("maintenance_title");
  } else if (config.version != (IsIos() ? Game().VersionNumber_iOS : Game().VersionNumber)) {
    Popups().OpenGeneralPopup(PopupType::UpdateApp, true);
    sliderText->SetTextKey("update_game_body");
  } else {
    Engine::instance().LoadScene(Constants::START_SCENE);
  }
}

}  // namespace quellmoor
