/*
 * Sorts the server's replies while the main menu listens. Failures go to the error display before
 * their event is looked at. Replies for the table are queued, and the rest update the registry, a
 * popup or the menu's own labels. An event that matches no case is dropped.
 */
#include "core/game_manager.h"
#include "lobby/menu/main_menu_manager.h"

namespace quellmoor {
namespace {

constexpr double kBadgeScale = 1.2;

// Only status 1 counts towards the badge on the challenges button.
bool AwaitsItsClaim(const JsonValue& challenge) {
  return INT_ParseAndGetValue(challenge, "status") == 1;
}

}  // namespace

void MainMenuManager::ResponseManager(const ReplyEnvelope& reply) {
  const QString& event = reply.event;
  const JsonValue& response = reply.response;
  if (!reply.success) {
    Network().DisplayErrors(reply);
  } else if (event == "takeseat" || event == "cmd") {
    // The menu has no table to apply these to, so they are kept in order of arrival.
    Network().gameResponseQueue.push_back(reply);
  } else if (event == "entergame" || event == "relogin") {
    // Queued before the scene changes, so that the reply is already waiting when the table's scene
    // loads.
    Network().gameResponseQueue.push_back(reply);
    Game().LoadScene(Constants::GAME_SCENE);
  } else if (event == "hostprivategame") {
    Registry().privateTableCode = STRING_ParseAndGetValue(response, "code");
  } else if (event == "inviteFriend") {
    // The counterpart of `OpenFirstVisitStep`: a step waits for an open invitation, and an
    // invitation that arrives later must not remove an open step.
    if (FirstVisitStepIsOpen()) {
      // Above the step, which is still there once the invitation is answered or has run out.
      Popups().Close(PopupHandler::kInviteFriendPopup);
      Popups().OpenInviteFriendPopup(reply, false);
    } else {
      Popups().OpenInviteFriendPopup(reply, true);
    }
  } else if (event == "addFriend") {
    // A scene without the prompt ignores the request, as a missing friends panel is tolerated
    // elsewhere in the menu.
    if (auto* prompt = FindInScene<FriendRequestPrompt>()) prompt->Init(response["profile"]);
  } else if (event == "addFriendResponse") {
    Game().AddFriend(reply);
  } else if (event == "friend_status") {
    Registry().UpdateFriendsOnlineStatus(reply, FindInScene<FriendsPanel>());
  } else if (event == "removeFriend") {
    Game().RemoveFriend(reply);
  } else if (event == "dailybonus") {
    Registry().UpdateDailyBonus(reply);
  } else if (event == "purchase_package") {
    Registry().InAppPurchased(reply);
  } else if (event == "purchase_gems_to_chips") {
    Game().PurchaseChipsFromGems(reply);
  } else if (event == "special_gifts") {
    Game().specialGiftAction(reply);
    // The gift action is raised before the new balances are copied into the player.
    LocalPlayer().CopyBalances(response);
  } else if (event == "challanges") {
    // One such challenge is enough to grow the badge to 1.2. Without any, its scale is left alone;
    // pressing the challenges button shrinks it to 0.
    if (std::ranges::any_of(response["info"], AwaitsItsClaim)) {
      tween::Scale(challengesNotificationIcon, kBadgeScale, 1).SetEase(QEasingCurve::OutBounce);
    }
  } else if (event == "challanges_notification") {
    Popups().ChallengeCompletePopup(reply, false);
  } else if (event == "activeusers") {
    activeUsersOnlineText->SetText(
        CoinsFormat_Short(LONG_ParseAndGetValue(response, "totalusers")) + " users online.");
  }
}

}  // namespace quellmoor
