#include "social/friends/friend_request_responder.h"

#include "core/game_manager.h"

namespace quellmoor {

void FriendRequestResponder::Init(const JsonValue& profile) {
  Present(profile, " \n" + GetLocalisedString("sent_a_friend_request"));
  friendsUID_ = player_->uid;
  Raise();
}

void FriendRequestResponder::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "accept") Answer("accept");
  if (action == "decline") Answer("decline");
  CloseUI();
}

void FriendRequestResponder::CloseUI() {
  profileImage->SetSprite({});
  Lower();
  Hide();
}

void FriendRequestResponder::TimeUp() {
  Lower();
  Hide();
  Answer("decline");
}

// Only the frame's place on screen moves: it stays owned by the prompt, so that it ends with it.
void FriendRequestResponder::Raise() {
  QQuickItem* layer = &*Game().popupParent;
  frame->setParentItem(nullptr);  // to be the last of the layer's items when it already was there
  frame->setParentItem(layer);
}

void FriendRequestResponder::Lower() {
  if (IsAlive(frame.get())) frame->setParentItem(this);
}

void FriendRequestResponder::Answer(const char* type) {
  Network().EmitData("addFriendResponse",
                     JsonValue::Object({{"friend_id", friendsUID_}, {"type", type}}));
}

}  // namespace quellmoor
