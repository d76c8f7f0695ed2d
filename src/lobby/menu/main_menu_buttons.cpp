/*
 * Turns the action word of a pressed menu button into a popup, a panel or a request to the server.
 * Openers that take a single bool are found in a table of member pointers, and the other actions
 * are told apart one by one. The requests for active users and the daily bonus only send;
 * `ResponseManager` handles their replies.
 */
#include "core/game_manager.h"
#include "lobby/menu/main_menu_manager.h"

namespace quellmoor {

void MainMenuManager::OnUIClick(const QString& action) {
  static const QHash<QString, void (PopupHandler::*)(bool)> kOpeners{
      {"referafriend", &PopupHandler::ReferFriendPopup},
      {"leaderboard", &PopupHandler::OpenLeaderboardPopup},
      {"vipcenter", &PopupHandler::OpenVIPCenterPopup},
      {"secretgift", &PopupHandler::OpenSpecialGiftPopup},
      {"video", &PopupHandler::OpenWatchAnAdPopup},
      {"weeklybonus", &PopupHandler::OpenWeeklyBonusPopup},
      {"fortunewheel", &PopupHandler::OpenFortuneWheel},
      {"rate", &PopupHandler::OpenRateOurGamePopup},
      {"inbox", &PopupHandler::OpenInboxPopup},
  };

  Sounds().Play();
  // No panel has the index -1, so a press hides all info panels before its own action runs, except
  // during the tour, when the call returns at once.
  OpenInfoPanels(-1);
  // An action without a table entry yields a null member pointer, which leads on to the named
  // cases below.
  if (const auto open = kOpeners.value(action)) {
    (Popups().*open)(true);
  } else if (action == "profile") {
    Popups().OpenProfilePopup(Registry().player, true);
  } else if (action == "friends") {
    if (auto* friends = FindInScene<FriendsPanel>()) friends->Init();
  } else if (action == "challenges") {
    tween::Scale(challengesNotificationIcon, 0, 0.2);
    Popups().OpenDailyChallengePopup(true);
  } else if (action == "openinapplist") {
    if (!Game().isTutorialOnMainMenu) Popups().OpenShopPopup(true);
  } else if (action == "openusernamepanel") {
    Popups().OpenSetUsernamePopup(nullptr, true);
  } else if (action == "facebooklogout") {
    Game().LogoutPermanent();
  } else if (action == "openpokerpass") {
    Popups().OpenGeneralMessage(GetLocalisedString("coming_soon"));
  }
}

void MainMenuManager::OpenInfoPanels(int index) {
  if (Game().isTutorialOnMainMenu) return;
  Sounds().Play();
  for (int i = 0; i < infoPanels.size(); ++i) {
    // With index 2, a hidden panel 2 appears and a visible one hides; the other panels hide in
    // both cases.
    infoPanels[i]->setVisible(i == index && !infoPanels[i]->isVisible());
  }
}

void MainMenuManager::GetActiveUsers() { Network().EmitData("activeusers"); }

void MainMenuManager::DailyBonus() { Network().EmitData("dailybonus"); }

void MainMenuManager::OnUpdateVideoCHips() {
  notificationText->SetText(GetLocalisedString("watch_an_ad_upto_single_line") + ' ' +
                            Chips(Configuration().videoSeenReward.toLongLong()));
}

}  // namespace quellmoor
