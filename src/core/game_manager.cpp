/*
 * Runs the state that outlives single scenes: server addresses, the loading overlay, the
 * connection, stored preferences, analytics and replies about chips and friends. Awake prepares it
 * from the settings, which have to be set by then. Replies enter through Deliver, which clears the
 * overlay after an awaited failure and then passes them on. The reply handlers change the shared
 * data first and call their update actions last, so listeners find the new state.
 */
#include "core/game_manager.h"

#include "platform/device/device.h"
#include "platform/device/settings_store.h"
#include "platform/services/outside_services.h"

namespace quellmoor {

void GameManager::Awake() {
  // A second copy destroys itself before it can touch the globals and the network manager that the
  // first one has set up.
  if (!IsTheInstance()) return Destroy(this);

  VersionNumber = IsDevelopment() ? "0.1.1" : settings.versionNumber;
  VersionNumber_iOS = IsDevelopment() ? "1" : settings.versionNumberIos;
  config.CONNECT_URL =
      (IsDevelopment() ? settings.devUrl : settings.prodUrl) + ':' + Constants::GET_POST_PORT;
  networkManager->encDec = {settings.encKey, settings.encIv};
  // These globals belong to the process and not to this object, so a new manager would otherwise
  // start with the last table's kind.
  Constants::tableType = Constants::TableType::holdem;
  Constants::leaderboardType = Constants::LeaderboardType::cash;
  for (Emotes* emote : std::as_const(emotes)) emotesDict.emplace(emote->key, emote);

  LoadingPopupState(false, true);
  InitializeAnalytics();
}

void GameManager::Update() {
  if (isBonusTimerRunning) {
    // The last frame may take the time just below 0: 0.010 s left less a frame of 0.016 s gives
    // -0.006, and the timer stops in that same frame.
    if (bonusTimeLeft > 0) bonusTimeLeft -= DeltaTime();
    isBonusTimerRunning = bonusTimeLeft > 0;
  }
  if (IsDevelopment()) HandleDebugKeys();
}

void GameManager::HandleDebugKeys() {
  const Engine& engine = Engine::instance();
  if (engine.WasKeyPressed(Qt::Key_Space)) {
    networkManager->CloseSocket();
  } else if (engine.WasKeyPressed(Qt::Key_K)) {
    networkManager->EmitData("adminPowerForLeaveAllPlayers",
                             JsonValue::Object({{"room", "ZAkMZJ3WCa24"}, {"game_id", "39"}}));
  } else if (engine.WasKeyPressed(Qt::Key_S)) {
    networkManager->EmitData("entergame",
                             JsonValue::Object({{"room", "2YqGhWxp7O22"}, {"game_id", "22"}}));
  } else if (engine.WasKeyPressed(Qt::Key_R)) {
    networkManager->EmitData("reconnect", {});
  }
}

void GameManager::LoadScene(const QString& sceneName) {
  // The overlay goes up first and covers the change of scene.
  LoadingPopupState(true, true);
  Engine::instance().LoadScene(sceneName);
}

void GameManager::LoadingPopupState(bool state, bool destroyBelowPopups) {
  // Once the overlay is down nobody waits behind it, so the awaited events are forgotten. A late
  // failure of one of them then cannot take down an overlay raised for something else.
  if (!state) awaitedBehindOverlay_.clear();
  popupHandler.ShowLoadingPopup(state);
  popupHandler.DisablePopup(destroyBelowPopups);
}

void GameManager::Deliver(const ReplyEnvelope& reply) {
  // Only a failure lowers the overlay here, and popups below it stay. This happens before the
  // reply is passed on, so a handler that raises the overlay again has the last word.
  if (!reply.success && awaitedBehindOverlay_.contains(reply.event)) {
    LoadingPopupState(false, false);
  }
  OnSocketResponse(reply);
}

void GameManager::ConnectSocket(const QString& hostAndPort) {
  // EIO=4 names the fourth Engine.IO protocol, and the transport parameter asks for a WebSocket
  // from the start, without long polling.
  connectingURL = "wss://" + hostAndPort + "/socket.io/?EIO=4&transport=websocket";
  networkManager->ConnectSocket(connectingURL);
}

void GameManager::DisconnectedFromTheServer() {
  networkManager->CloseSocket();
  LoadScene(Constants::START_SCENE);
}

void GameManager::LogoutPermanent() {
  // The socket closes before the account's traces are removed, and the queue is emptied so that
  // replies meant for the old account do not reach the next one.
  networkManager->CloseSocket();
  LoadScene(Constants::AUTHENTICATION_SCENE);
  for (const char* key : {Constants::IS_LOGGED_IN_WITH, Constants::FACEBOOK_LOGIN_ID,
                          Constants::FACEBOOK_LOGIN_NAME}) {
    Stored().DeleteKey(key);
  }
  networkManager->ForgetDrop();
  networkManager->gameResponseQueue.clear();
  objectsHandler->isFacebookSettingsButton = true;
  // The cached rankings go too, so the next login does not start with lists fetched for another
  // player.
  objectsHandler->leaderboard_coins.clear();
  objectsHandler->leaderboard_exps.clear();
}

int GameManager::GetVibrationStatus() const { return Stored().GetInt(Constants::VIBRATIONS, 1); }

int GameManager::GetSoundStatus() const { return Stored().GetInt(Constants::SOUNDS, 1); }

int GameManager::GetMusicStatus() const { return Stored().GetInt(Constants::MUSIC, 1); }

int GameManager::GetHandStrengthStatus() const {
  return Stored().GetInt(Constants::HAND_STRENGTH, 1);
}

void GameManager::PlayVibration(VibrationType type) const {
  // Indexed by VibrationType, in milliseconds. A new type needs an entry here, or the index runs
  // past the end.
  static constexpr std::array kMilliseconds{25, 50, 400};
  if (GetVibrationStatus() == 1) Device::instance().Vibrate(kMilliseconds[static_cast<int>(type)]);
}

void GameManager::InitializeAnalytics() {
  Analytics& analytics = *Services().analytics;
  // An empty status means that analytics can start. Otherwise the flag stays false, and LogEvents
  // skips analytics but still reports to attribution.
  if (const QString status = analytics.CheckDependencies(); !status.isEmpty()) {
    qInfo("Analytics stays off: %s", qUtf8Printable(status));
    return;
  }
  isAnalyticsAvailable_ = true;
  analytics.EnableCollection();
  analytics.LogEvent("Init");
  analytics.SetIdleTimeout(30);
}

void GameManager::LogEvents(QString eventName) const {
  if (IsDevelopment()) return;
  // "Daily Bonus" is logged as "Daily_Bonus", and as "af_Daily_Bonus" for attribution. Development
  // builds return earlier and report nothing.
  eventName.replace(' ', '_');
  if (isAnalyticsAvailable_) Services().analytics->LogEvent(eventName);
  Services().attribution->SendEvent("af_" + eventName, {});
}

void GameManager::PurchaseChipsFromGems(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  // The balances are copied before the message and the update action, so whatever redraws them
  // reads the new amounts.
  LocalPlayer().CopyBalances(reply.response);
  popupHandler.OpenGeneralMessage('$' +
                                  CoinFormat_Long(LONG_ParseAndGetValue(reply.response, "chips")) +
                                  ' ' + GetLocalisedString("purchased"));
  updateChipsAndGemsAction({});
}

void GameManager::RemoveFriend(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  const QString uid = STRING_ParseAndGetValue(reply.response, "friend_id");
  objectsHandler->friendsList.erase(uid);
  // The online friends are derived from friendsList, so they are worked out again after each
  // change to it and before listeners are told.
  objectsHandler->FindOnlineFriendsFromList();
  updateFriendListAction(uid);
}

void GameManager::AddFriend(const ReplyEnvelope& reply) {
  if (!reply.success) return AlertRefusal(reply);

  const QString type = STRING_ParseAndGetValue(reply.response, "type");
  const QString uid = STRING_ParseAndGetValue(reply.response, "uid");
  if (type == "decline") {
    popupHandler.OpenGeneralMessage(STRING_ParseAndGetValue(reply.response, "username") + ' ' +
                                    GetLocalisedString("decline_your_request"));
  } else if (type == "accept" && objectsHandler->friendsList.emplace(uid, reply.response).second) {
    objectsHandler->FindOnlineFriendsFromList();
    updateFriendListAction(uid);
  }
}

void DebugLog(const QString& text) {
  if (Game().settings.isDebugOn) qCritical("%s", qUtf8Printable(text));
}

void DebugLog(const QString& label, const JsonValue& json) {
  // The flag is tested here as well, because the argument would otherwise be printed to text even
  // with debugging off.
  if (Game().settings.isDebugOn) DebugLog(label + json.Print());
}

void AlertRefusal(const ReplyEnvelope& reply) {
  Device::instance().ShowAlert(Shortened("Error - " + reply.event), Shortened(reply.message));
}

}  // namespace quellmoor
