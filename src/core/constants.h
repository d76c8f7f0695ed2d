/*
 * Holds the names and numbers that the client's parts have to agree on, and two globals for the
 * current table and leaderboard. The globals are inline, so the whole program shares one copy of
 * each, and GameManager::Awake resets them.
 */
#pragma once

#include <QString>

namespace quellmoor::Constants {

// Scenes.
inline constexpr auto LOGO_SCENE = "LogoScene";
inline constexpr auto ASSET_DOWNLOAD_MANAGER_SCENE = "AssetDownloader";
// Shown again after the connection to the server is given up.
inline constexpr auto START_SCENE = "StartScene";
// A permanent logout leads here.
inline constexpr auto AUTHENTICATION_SCENE = "AuthenticationScene";
inline constexpr auto MAIN_MENU_SCENE = "MainMenuScene";
inline constexpr auto GAME_SCENE = "GameScene";
inline constexpr auto GAME_SCENE_TUTORIAL = "GameScene-Tutorial";
inline constexpr auto GAME_SCENE_ACTIVITY_LOG = "GameScene-ActivityLog";

// Keys of the stored settings.
inline constexpr auto IS_LOGGED_IN_WITH = "IsLoggedInWith";
// Logging out deletes this key together with IS_LOGGED_IN_WITH and FACEBOOK_LOGIN_NAME.
inline constexpr auto FACEBOOK_LOGIN_ID = "FacebookLoginID";
inline constexpr auto FACEBOOK_LOGIN_NAME = "FacebookLoginName";
// This key, SOUNDS, MUSIC and HAND_STRENGTH hold an integer that GameManager reads as 1 when
// nothing is stored.
inline constexpr auto VIBRATIONS = "Vibrations";
inline constexpr auto SOUNDS = "Sounds";
inline constexpr auto MUSIC = "Music";
inline constexpr auto HAND_STRENGTH = "HandStrength";
inline constexpr auto HAND_STRENGTH_HINT_POPUP = "HandStrengthHintPopup";
inline constexpr auto RATE_GAME_PREFS = "RateGame";
inline constexpr auto GDPR_PREFS = "GDPR";
inline constexpr auto VIP_PREF = "VipType";
inline constexpr auto SAVED_LEVEL_PREF = "SavedLevel";
inline constexpr auto HOLDEM_TUTORIAL_PREF = "HoldemTutorial";
inline constexpr auto MAINMENU_TUTORIAL_PREF = "MainMenuTutorialIndex";

// Awake appends it to the configuration server's address, after a colon.
inline constexpr auto GET_POST_PORT = "7001";
inline constexpr auto RPC_SOCKET_EVENT = "rpc";
inline constexpr double TIME_TO_ENABLE_CLOSE_BUTTON = 3;
inline constexpr double PLAYER_SCALE_5_TABLE = 0.7;
inline constexpr double PLAYER_SCALE_9_TABLE = 0.55;

// The values index the list of names in GetTableTypeName, so a new kind needs its name at the same
// position there.
enum class TableType {
  holdem,
  sitandgo,
  lucky7,
  variation,
  privateTable,
  omaha,
  tentoace,
  blackjack,
  tournament,
  events,
  roulette,
  vip,
  allinorfold,
  redpoker,
};

enum class LeaderboardType { cash, exp };

/// The table that the player is at or is joining; it outlives the table's scene.
inline TableType tableType = TableType::holdem;
inline LeaderboardType leaderboardType = LeaderboardType::cash;

/// The localised name of `tableType`.
QString GetTableTypeName();

/// The step of the first visit that the player has reached.
int Get_MainMenu_Index();

}  // namespace quellmoor::Constants
