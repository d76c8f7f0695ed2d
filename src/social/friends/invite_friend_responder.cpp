/*
 * Turns an invitation into a prompt and, on acceptance, into a request to join the table. `Init`
 * copies the room data out of the reply, because the tap comes later and the reply itself is not
 * kept.
 */
#include "social/friends/invite_friend_responder.h"

#include "core/game_manager.h"

namespace quellmoor {
namespace {

/// "invited you for a game $500/$1K table", under the inviter's name.
QString InvitationText(qint64 bigBlind) {
  return '\n' + GetLocalisedString("invited_you_for_a_game") + ' ' + Chips(bigBlind / 2) + '/' +
         Chips(bigBlind) + ' ' + GetLocalisedString("table");
}

}  // namespace

void InviteFriendResponder::Init(const ReplyEnvelope& reply) {
  const JsonValue& response = reply.response;
  isPrivateTable_ = STRING_ParseAndGetValue(response, "game_name") == "private";
  roomId_ = INT_ParseAndGetValue(response, "room");
  gameId_ = INT_ParseAndGetValue(response, "game_id");
  Present(response["profile"], InvitationText(LONG_ParseAndGetValue(response, "big_blind")));
}

void InviteFriendResponder::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "accept") {
    const bool cardbar = Game().GetHandStrengthStatus() == 1;
    // A private table is entered with the room number as its code; the others need the room and
    // the game id.
    if (isPrivateTable_) {
      Network().EmitData("enterprivategame",
                         JsonValue::Object({{"code", roomId_}, {"cardbar", cardbar}}));
    } else {
      Network().EmitData(
          "entergame",
          JsonValue::Object({{"room", roomId_}, {"game_id", gameId_}, {"cardbar", cardbar}}));
    }
  }
  // Runs for every action, so anything but "accept" closes the prompt without sending a message.
  CloseUI();
}

}  // namespace quellmoor
