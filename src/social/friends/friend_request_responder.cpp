#include "social/friends/friend_request_responder.h"

#include "core/game_manager.h"

namespace quellmoor {

void FriendRequestResponder::Init(const JsonValue& profile) {
  Present(profile, " \n" + GetLocalisedString("sent_a_friend_request"));
  friendsUID_ = player_->uid;
}

void FriendRequestResponder::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "accept") Answer("accept");
  if (action == "decline") Answer("decline");
  CloseUI();
}

void FriendRequestResponder::CloseUI() {
  profileImage->SetSprite({});
  Hide();
}

void FriendRequestResponder::TimeUp() {
  Hide();
  Answer("decline");
}

void FriendRequestResponder::Answer(const char* type) {
  Network().EmitData("addFriendResponse",
                     JsonValue::Object({{"friend_id", friendsUID_}, {"type", type}}));
}

}  // namespace quellmoor
