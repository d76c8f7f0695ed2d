/*
 * Carries a sign-in from the stored type or a button press to the next scene. SignInOrOfferButtons
 * first closes any old connection and clears the player. The Facebook and Apple routines then fill
 * in the uid and name, which must be there before ConnectAndLogIn opens a new socket and SendLogin
 * sends them. After that the replies drive the flow through ResponseManager: `login` goes to
 * UpdateDetails, which asks for the friends, and the friends' reply loads the main menu.
 */
#include "startup/authentication_manager.h"

#include "core/game_manager.h"
#include "platform/device/device.h"
#include "platform/device/settings_store.h"
#include "platform/services/outside_services.h"

namespace quellmoor {
namespace {

// Lies below the range that SignInOrOfferButtons accepts, so a device with no stored type is
// offered the buttons.
constexpr int kNoStoredLogin = -1;

// The type is stored on sending, without waiting for the reply. SignInOrOfferButtons reads it at
// the next start and then signs in the same way without a button press.
void SendLogin(LoginType type) {
  Registry().isFacebookSettingsButton = false;
  Stored().SetInt(Constants::IS_LOGGED_IN_WITH, static_cast<int>(type));

  const QString& deviceId = Device::instance().UniqueId();
  // A guest has no outside account, so the device's id serves as both uid and name. The other
  // types take both from the player, filled in just before.
  const bool guest = type == LoginType::guest;
  Game().LiftOverlayOnRefusal("login");
  Network().EmitData("login", JsonValue::Object({
                                  {"uid", guest ? deviceId : LocalPlayer().uid},
                                  {"deviceId", deviceId},
                                  {"login_type", NameOf(type)},
                                  {"device_type", IsIos() ? "ios" : "android"},
                                  {"name", guest ? deviceId : LocalPlayer().name},
                                  {"country", Device::instance().Region()},
                                  {IsIos() ? "ios_version" : "version",
                                   IsIos() ? Game().VersionNumber_iOS : Game().VersionNumber},
                              }));
}

/// The server writes a wait that is still running as a negative number of seconds.
double SecondsToWait(const JsonValue& profile, std::string_view key) {
  // A value of -90 gives a wait of 90 seconds. A positive 30 turns into -30 and is raised to 0,
  // which means no wait.
  return std::max(-DOUBLE_ParseAndGetValue(profile, key), 0.0);
}

// Spreads the login reply over the player, the configuration, the game and the registry. It must
// finish before the main menu loads, which is why the request for the friends comes after all the
// values are in place.
void UpdateDetails(const JsonValue& response) {
  const JsonValue profile = response["profile"];
  Player& player = LocalPlayer();
  player.Update(profile);
  // Only the sign-in says whether the player is new: the profiles that a table sends later would
  // end a first visit half-way. A new player's first visit starts over here, once.
  player.newUser = BOOL_ParseAndGetValue(profile, "new_user");
  if (player.newUser) {
    Stored().DeleteKey(Constants::MAINMENU_TUTORIAL_PREF);
    Stored().DeleteKey(Constants::HOLDEM_TUTORIAL_PREF);
  }
  player.dailyVideoRemaining = INT_ParseAndGetValue(profile, "dailyvideoseen_remaining");
  player.videosSeen = INT_ParseAndGetValue(profile, "dailyvideoseen");
  player.referralCount = INT_ParseAndGetValue(profile, "refered_count");
  player.referralCode = STRING_ParseAndGetValue(profile, "refer_code");
  player.myCode = STRING_ParseAndGetValue(profile, "user_code");
  player.room = INT_ParseAndGetValue(response, "room");

  Stored().SetString(Constants::VIP_PREF, NameOf(Registry().GetVIP()));
  // Written just when absent. LevelUpgradePanel lists rewards from this stored level up to the
  // current one, so overwriting it at every sign-in would lose the levels gained since the panel
  // was last closed.
  if (!Stored().HasKey(Constants::SAVED_LEVEL_PREF)) {
    Stored().SetInt(Constants::SAVED_LEVEL_PREF, player.level.toInt());
  }

  Configuration().firstPurchase = BOOL_ParseAndGetValue(profile, "first_purchase");
  Configuration().dailyLogin = INT_ParseAndGetValue(profile, "dailylogin");
  Game().bonusTimeLeft = SecondsToWait(profile, "bonusTime");
  Game().isBonusTimerRunning = Game().bonusTimeLeft > 0;
  Registry().fortuneWheelDate = SecondsToWait(profile, "spinnroll");
  Registry().weeklyBonusCurrentDay = INT_ParseAndGetValue(profile, "current_day");
  Registry().weeklyBonusCurrentDayStatusList = ListOf(response["weekinfo"]);

  // This request is the last step of the sign-in: its reply, not the login's, makes
  // ResponseManager load the main menu.
  Game().LiftOverlayOnRefusal("viewFriends");
  Network().EmitData("viewFriends");

  Services().push->SetExternalUserId(player.uid);
  Services().push->SendTags(JsonValue::Object({{"playerId", player.uid}, {"name", player.name}}));
  Services().analytics->SetUserProperty("sign_up_method", NameOf(player.loginType));
  Services().analytics->SetUserId(player.uid);
}

}  // namespace

void AuthenticationManager::OnEnable() {
  Listen(Game().OnSocketResponse, &AuthenticationManager::ResponseManager);
}

Routine AuthenticationManager::SignInOrOfferButtons() {
  appleLoginButtonGO->setVisible(IsIos());
  // Set even when the sign-in is automatic, because a cancelled one uncovers the buttons.
  if (const qint64 chips = Configuration().fbRegistrationChips.toLongLong(); chips > 0) {
    fbLoginChips->SetText(Chips(chips) + ' ' + GetLocalisedString("facebook_login_free_chips"));
  }

  // The old socket must be seen closed before the player is cleared and a new sign-in begins, so
  // the routine waits frame by frame.
  Network().CloseWithoutDrop();
  while (Network().IsSocketConnected_New) co_await NextFrame();
  LocalPlayer().ClearData();

  // The stored number is checked against both ends of the range before it is cast, so a missing or
  // unknown value shows the buttons and never becomes a LoginType.
  const int stored = Stored().GetInt(Constants::IS_LOGGED_IN_WITH, kNoStoredLogin);
  const bool automatic = stored >= 0 && stored <= static_cast<int>(LoginType::apple);
  Game().LoadingPopupState(automatic, true);
  if (automatic) SignIn(static_cast<LoginType>(stored));
}

void AuthenticationManager::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "guest" || action == "facebook" || action == "apple") {
    SignIn(GetLoginType(action));
  } else if (action == "repair") {
    Popups().OpenRepairPopup();
  } else if (action == "support") {
    Popups().OpenSupportPopup();
  } else if (action == "language") {
    Popups().OpenLanguagePopup();
  } else if (action == "privacy") {
    Device::instance().OpenUrl(Game().settings.privacyPolicyUrl);
  }
}

void AuthenticationManager::SignIn(LoginType type) {
  // `signingIn_` also covers the ConnectAndLogIn that the Facebook and Apple routines await, so
  // further presses are ignored until the login has been sent.
  if (signingIn_.IsRunning()) return;
  signingIn_ = type == LoginType::facebook ? Click_Me_Facebook_Login()
               : type == LoginType::apple  ? Click_Me_Apple_Login()
                                           : ConnectAndLogIn(LoginType::guest);
}

Routine AuthenticationManager::Click_Me_Facebook_Login() {
  Game().LoadingPopupState(true, true);
  FacebookService& facebook = *Services().facebook;
  const QStringList permissions{"public_profile", "email"};
  const std::optional<QString> userId = co_await facebook.LogIn(permissions);
  if (!userId) {
    qInfo("User cancelled login");
    Game().LoadingPopupState(false, true);
    co_return;
  }
  LocalPlayer().uid = *userId;
  Stored().SetString(Constants::FACEBOOK_LOGIN_ID, *userId);

  // The login itself yields just the id, so the name takes a second request. Without a name the
  // overlay is lifted and no connection is opened.
  const JsonValue me = co_await facebook.Get("me?fields=name");
  if (!me.Has("name")) {
    Game().LoadingPopupState(false, true);
    co_return;
  }
  LocalPlayer().name = me["name"].Text();
  Stored().SetString(Constants::FACEBOOK_LOGIN_NAME, LocalPlayer().name);
  co_await ConnectAndLogIn(LoginType::facebook);
}

Routine AuthenticationManager::Click_Me_Apple_Login() {
  const AppleAccount account = co_await Services().apple->LogIn();
  // Raises the overlay after a successful Apple login and lifts it after an error, so one call
  // serves both outcomes.
  Game().LoadingPopupState(account.error.isEmpty(), true);
  if (!account.error.isEmpty()) {
    Popups().OpenGeneralMessage("Errors occurred: " + account.error);
    co_return;
  }
  Popups().OpenGeneralMessage(account.userId);
  LocalPlayer().uid = account.userId;
  LocalPlayer().name = account.displayName;
  co_await ConnectAndLogIn(LoginType::apple);
}

// Closes, waits, connects and waits again, looking every half second, because the login may go out
// only on an open connection.
Routine AuthenticationManager::ConnectAndLogIn(LoginType type) {
  Game().LoadingPopupState(true, type == LoginType::guest);
  LocalPlayer().loginType = type;

  NetworkManager& network = Network();
  network.CloseWithoutDrop();  // a refused login leaves its connection open
  while (network.IsSocketConnected_New) co_await NextFrame();
  Game().ConnectSocket(Configuration().SOCKET_URL_SOCKET);
  while (!network.IsSocketConnected_New) co_await RealSeconds(0.5);
  network.ForgetDrop();
  SendLogin(type);
}

void AuthenticationManager::ResponseManager(const ReplyEnvelope& reply) {
  if (!reply.success) {
    Network().DisplayErrors(reply);
  } else if (reply.event == "login") {
    UpdateDetails(reply.response);
  } else if (reply.event == "viewFriends") {
    Registry().SetFriends(reply.response["viewFriends"]);
    Game().LoadScene(Constants::MAIN_MENU_SCENE);
  } else {
    // Replies not handled here are queued in the order they arrive. A `relogin` is queued before
    // the game scene is loaded, so it is already waiting there when that scene starts.
    Network().gameResponseQueue.push_back(reply);
    if (reply.event == "relogin") Game().LoadScene(Constants::GAME_SCENE);
  }
}

}  // namespace quellmoor
