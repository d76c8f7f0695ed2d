#pragma once

#include <map>

#include "core/animations.h"
#include "core/build_settings.h"
#include "core/config.h"
#include "core/constants.h"
#include "core/emotes.h"
#include "core/net/network_manager.h"
#include "core/popups/popup_handler.h"
#include "core/registry/game_manager_objects_handler.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "platform/engine/engine.h"

namespace quellmoor {

enum class GameStates { PLAYING, NOTPLAYING };
enum class DeviceType { Android, iOS };
enum class VibrationType { PEEK, POP, NORMAL };

/// The game-wide object: it lives for the whole run, above every scene, and holds the services and
/// the state that screens share.
class GameManager : public Component, public Singletons<GameManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::NetworkManager, networkManager)
  SCENE_FIELD(quellmoor::GameManagerObjectsHandler, objectsHandler)
  SCENE_FIELD(QQuickItem, popupParent)
  SCENE_FIELD(QQuickItem, loadingPopup)
  /// The flying chip and gem of rewards.
  SCENE_FIELD(QQmlComponent, coinTemplate)
  SCENE_FIELD(QQmlComponent, gemTemplate)
  SCENE_LIST(quellmoor::Emotes, emotes)

  /// Given before the object awakes.
  BuildSettings settings;
  Config config;
  PopupHandler popupHandler;
  std::map<QString, Emotes*> emotesDict;

  /// Every deciphered reply except "version".
  Notification<ReplyEnvelope> OnSocketResponse;
  /// The local player's chips or gems changed; the reason is empty, "dailybonus" or "tutorial".
  Notification<QString> updateChipsAndGemsAction;
  Notification<ReplyEnvelope> specialGiftAction;
  /// The store failed, with its reason.
  Notification<QString> inAppErrorAction;
  /// The friend with this uid was added or removed.
  Notification<QString> updateFriendListAction;

  QString VersionNumber;
  QString VersionNumber_iOS;
  GameStates gameStates = GameStates::NOTPLAYING;
  bool isServerInMaintenance = false;
  bool isTutorialOnMainMenu = false;
  /// A past hand is being replayed.
  bool isActivity = false;
  int localPlayerPositionIndex = 0;
  /// Seconds until the free daily chips can be collected again.
  double bonusTimeLeft = 0;
  bool isBonusTimerRunning = false;
  /// The socket address last asked for.
  QString connectingURL;
  int saleIndex = -1;
  int dailyOfferIndex = -1;
  bool showDiscountedPrice = false;

  bool IsDevelopment() const { return settings.serverType == ServerType::DEV; }

  /// Raises the loading overlay, closes the tracked popups and loads the scene.
  void LoadScene(const QString& sceneName);
  void LoadingPopupState(bool state, bool destroyBelowPopups);
  /// Takes the overlay down should the server refuse `event` while it is still up. Call it with
  /// every request that waits behind the overlay: its sender may be gone when the refusal comes.
  void LiftOverlayOnRefusal(const QString& event) { awaitedBehindOverlay_.insert(event); }
  /// The transport's way in.
  void Deliver(const ReplyEnvelope& reply);

  void ConnectSocket(const QString& hostAndPort);
  /// Starts over from the listings.
  void DisconnectedFromTheServer();
  void LogoutPermanent();

  QString GetLocalPlayerID() const { return objectsHandler->player->uid; }
  bool IsLocalPlayer(const QString& uid) const { return uid == GetLocalPlayerID(); }
  bool IsMyFriend(const QString& uid) const { return objectsHandler->friendsList.contains(uid); }
  bool IsTutorial() const { return ActiveScene() == Constants::GAME_SCENE_TUTORIAL; }
  QString RemainingRefreshTime_Config() const {
    return RemainingTimeText(config.leaderboardResetTime);
  }

  // The stored switches: 1 is on.
  int GetVibrationStatus() const;
  int GetSoundStatus() const;
  int GetMusicStatus() const;
  int GetHandStrengthStatus() const;
  void PlayVibration(VibrationType type) const;

  /// To the analytics and attribution services, in production only.
  void LogEvents(QString eventName) const;

  // Handlers of the replies that both the main menu and the table receive.
  void PurchaseChipsFromGems(const ReplyEnvelope& reply);
  void RemoveFriend(const ReplyEnvelope& reply);
  void AddFriend(const ReplyEnvelope& reply);

 private:
  void Awake() override;
  void Update() override;

  void InitializeAnalytics();
  void HandleDebugKeys();

  bool isAnalyticsAvailable_ = false;
  QSet<QString> awaitedBehindOverlay_;
};

// Short ways to what nearly every screen needs.
inline GameManager& Game() { return GameManager::instance(); }
inline Config& Configuration() { return Game().config; }
inline NetworkManager& Network() { return *Game().networkManager; }
inline PopupHandler& Popups() { return Game().popupHandler; }
inline GameManagerObjectsHandler& Registry() { return *Game().objectsHandler; }
inline Player& LocalPlayer() { return *Registry().player; }

/// Always Android: the iOS branches are kept for the day there is such a build.
constexpr DeviceType GetDeviceType() { return DeviceType::Android; }
constexpr bool IsIos() { return GetDeviceType() == DeviceType::iOS; }

/// Writes to the error-level log while the setting "isDebugOn" is set.
void DebugLog(const QString& text);
/// The same for `label` followed by JSON, which is printed only when it will be written.
void DebugLog(const QString& label, const JsonValue& json);

/// The native alert with which a table reports a refused request.
void AlertRefusal(const ReplyEnvelope& reply);

}  // namespace quellmoor
