/*
 * Shows one friend's whereabouts and sends the requests that the row's buttons stand for. `Init`
 * reads the entry and derives the status text, the dot and the buttons from it; it may run again
 * on the same row, so it sets each of them anew. The panel, which may be null, remembers recent
 * invitations, because the row itself does not keep them.
 */
#include "social/friends/friend_holder.h"

#include "core/game_manager.h"
#include "social/friends/view_friends_manager.h"

namespace quellmoor {
namespace {

constexpr int kSitAndGo = 1;
constexpr int kPrivateTable = 4;
constexpr double kRingStep = 25;
constexpr double kRingStepSeconds = 0.1;

}  // namespace

// Being offline outranks being at a table. The small blind is taken as half the big one in whole
// numbers: 1000 gives 500/1000, and 25 gives 12/25. The lucky7 type shows a single amount.
QString FriendStatusText(bool isOnline, bool atTable, qint64 bigBlind) {
  if (!isOnline) return GetLocalisedString("offline");
  if (!atTable) return GetLocalisedString("lobby");
  if (Constants::tableType == Constants::TableType::lucky7) return " " + Chips(bigBlind);
  return GetLocalisedString("room") + ' ' + Chips(bigBlind / 2) + '/' + Chips(bigBlind);
}

// Text that is a whole number is the code itself, so "4" is refused directly; other text is looked
// up with `FriendGameCode` first.
bool CanBeWatched(const QString& gameName) {
  bool isCode = false;
  const int code = gameName.toInt(&isCode);
  const int game = isCode ? code : FriendGameCode(gameName);
  return game != kSitAndGo && game != kPrivateTable;
}

void FriendHolder::Init(const JsonValue& entry, ViewFriendsManager* panel) {
  panel_ = panel;
  player_ = std::make_shared<Player>();
  player_->Update(entry);
  // The text "null" stands for no table, also when the field is missing.
  roomid_ = STRING_ParseAndGetValue(entry, "room", "null");
  gameID_ = INT_ParseAndGetValue(entry, "game_id");
  gameName_ = STRING_ParseAndGetValue(entry, "game_name");
  nameText->SetText(player_->name);
  profileImage->SetSprite("Icons/nobody");
  Registry().GetProfileSprite(player_, profileImage, true);

  isOnline_ = INT_ParseAndGetValue(entry, "isOnline") == 1;
  const bool atTable = roomid_ != "null";
  bigblind_ = atTable ? LONG_ParseAndGetValue(entry, "big_blind") : 0;
  playerStatusText->SetText(FriendStatusText(isOnline_, atTable, bigblind_));
  // A table decides the dot before the online flag does: 2 at a table, 1 online, 0 offline.
  onlineStatusImg->SetSprite(onlineDots.value(atTable ? 2 : isOnline_ ? 1 : 0));
  spectateBtn->setVisible(atTable && ActiveScene() == Constants::MAIN_MENU_SCENE &&
                          CanBeWatched(gameName_));
  UpdateInviteButton();

  // Without this, each further `Init` would add another endless turn to the same ring. Every loop
  // adds 25 degrees in 0.1 seconds, so the ring makes 250 degrees a second.
  tween::Kill(spectateCircleTransform);
  tween::Rotate(spectateCircleTransform, spectateCircleTransform->rotation() + kRingStep,
                kRingStepSeconds)
      .SetEase(QEasingCurve::Linear)
      .SetLoops(kEndless, LoopType::Incremental);
}

// Offered only from the game scene, to an online friend without a table whom the panel does not
// list as just invited.
void FriendHolder::UpdateInviteButton() {
  inviteBtn->setVisible(roomid_ == "null" && ActiveScene() == Constants::GAME_SCENE && isOnline_ &&
                        !(panel_ && panel_->IsInvited(player_->uid)));
}

void FriendHolder::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "viewprofile") {
    Popups().OpenProfilePopup(player_, true);
  } else if (action == "removefriend") {
    Network().EmitData("removeFriend", JsonValue::Object({{"friend_id", player_->uid}}));
  } else if (action == "spectate" && roomid_ != "null") {
    Network().EmitData("entergame", JsonValue::Object({{"room", roomid_}, {"game_id", gameID_}}));
    Game().LiftOverlayOnRefusal("entergame");
    Game().LoadingPopupState(true, true);
  } else if (action == "invite") {
    inviteBtn->setVisible(false);
    Network().EmitData("inviteFriend", JsonValue::Object({{"friend_id", player_->uid}}));
    // Keeps the button hidden when the row is filled again while the invitation is still
    // remembered.
    if (panel_) panel_->NoteInvitation(player_->uid);
  }
}

}  // namespace quellmoor
