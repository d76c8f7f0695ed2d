#include "social/friends/invite_friend_responder.h"

#include "core/game_manager.h"

namespace quellmoor {

QString InvitationText(const QString& name, qint64 bigBlind) {
  return name + '\n' + GetLocalisedString("invited_you_for_a_game") + ' ' + Chips(bigBlind / 2) +
         '/' + Chips(bigBlind) + ' ' + GetLocalisedString("table");
}

void InviteFriendResponder::Init(const ReplyEnvelope& reply) {
  const JsonValue& response = reply.response;
  isPrivateTable_ = STRING_ParseAndGetValue(response, "game_name") == "private";
  player_->Update(response["profile"]);
  Registry().GetProfileSprite(player_, profileImage, true);
  friendsUID_ = player_->uid;
  roomId_ = INT_ParseAndGetValue(response, "room");
  gameId_ = INT_ParseAndGetValue(response, "game_id");
  msgText->SetText(InvitationText(player_->name, LONG_ParseAndGetValue(response, "big_blind")));
  acceptBtn->SetInteractable(true);
  declineBtn->SetInteractable(true);
  StartCountdown();
}

void InviteFriendResponder::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "accept") {
    const bool cardbar = Game().GetHandStrengthStatus() == 1;
    if (isPrivateTable_) {
      Network().EmitData("enterprivategame",
                         JsonValue::Object({{"code", roomId_}, {"cardbar", cardbar}}));
    } else {
      Network().EmitData(
          "entergame",
          JsonValue::Object({{"room", roomId_}, {"game_id", gameId_}, {"cardbar", cardbar}}));
    }
  }
  CloseUI();
}

}  // namespace quellmoor
