/*
 * Lists the friends from the registry and remembers who was invited a moment ago. Showing the
 * panel, a change of the friend list and the end of an invitation all lead to `UpdateListing`,
 * which rebuilds the rows from scratch.
 */
#include "social/friends/view_friends_manager.h"

#include "core/game_manager.h"
#include "social/countdown_prompt.h"
#include "social/friends/friend_holder.h"

namespace quellmoor {

void ViewFriendsManager::Init() {
  Show();
  UpdateListing();
}

void ViewFriendsManager::OnEnable() {
  // Subscribed whenever the panel is shown, so that a removal also reaches it after a reopening.
  Listen(Game().updateFriendListAction, [this](const QString&) { UpdateListing(); });
}

void ViewFriendsManager::UpdateListing() {
  JsonList rows;
  // Two passes keep the registry's order within each group: a and c offline, b and d online gives
  // b, d, a, c.
  for (const int online : {1, 0}) {
    for (const auto& [uid, entry] : Registry().friendsList) {
      if ((INT_ParseAndGetValue(entry, "isOnline") == 1) == (online == 1)) rows.push_back(entry);
    }
  }
  noFriendsGO->setVisible(rows.empty());
  friendsGO->setVisible(!rows.empty());
  const auto online = std::ranges::count_if(
      rows, [](const JsonValue& entry) { return INT_ParseAndGetValue(entry, "isOnline") == 1; });
  countText->SetText(QString::number(online) + " / " + QString::number(rows.size()));
  // The function holds its own copy of `rows`, since the list can fill a row after this call has
  // ended.
  friendsList->SetRows<FriendHolder>(
      static_cast<int>(rows.size()),
      [this, rows](FriendHolder& row, int index) { row.Init(rows.at(index), this); });
}

void ViewFriendsManager::OnUIClick(const QString& action) {
  if (action == "close") CloseUI();
  if (action == "invite") InviteFriend();
}

void ViewFriendsManager::CloseUI() {
  Sounds().Play();
  Hide();
}

void ViewFriendsManager::InviteFriend() {
  Sounds().Play();
  Popups().ReferFriendPopup(true);
}

void ViewFriendsManager::NoteInvitation(const QString& uid) {
  invited_.insert(uid);
  ForgetInvitation(uid);
}

// Takes `uid` by value, as the coroutine outlives the caller's argument.
Routine ViewFriendsManager::ForgetInvitation(QString uid) {
  // As long as the invited player's prompt lasts, after which the invite button may return.
  co_await Seconds(CountdownPrompt::kSeconds);
  invited_.remove(uid);
  UpdateListing();
}

}  // namespace quellmoor
