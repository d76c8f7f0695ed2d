#include "core/screens.h"
#include "platform/motion/tween.h"
#include "table/chat/chat_manager.h"
#include "table/table_manager.h"

namespace quellmoor {
namespace {

constexpr double kGiftGrowSeconds = 0.25;
constexpr double kGiftFlightSeconds = 1;

bool IsMine(const JsonValue& object) {
  return Game().IsLocalPlayer(STRING_ParseAndGetValue(object, "uid"));
}

}  // namespace

ChatManager& TableManager::chatManager() {
  if (!chatManager_) {
    chatManager_ =
        Ref(FindIn<ChatManager>(Instantiate(chatPanelTemplate.get(), elements->popupParent)));
  }
  return *chatManager_;
}

void TableManager::OpenChat() { chatManager().OnUIClick("open"); }

void TableManager::DisplayChat(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  PlayerController* seat = SeatOf(reply.response);
  if (!seat) return;
  // An emote or a phrase is a key; typed text has none and is shown as it came.
  seat->DisplayChat(GetLocalisedString(STRING_ParseAndGetValue(reply.response, "msg")));
  if (seat->isLocalSeat()) DisableChatBtn();
}

void TableManager::SendGifts(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  const JsonValue& response = reply.response;
  PlayerController* sender = SeatOf(response);
  if (!sender) return;
  if (sender->isLocalSeat()) {
    LocalPlayer().mainchips =
        STRING_ParseAndGetValue(response, "mainchips", LocalPlayer().mainchips);
  }
  // A gift for a player who is not seated here would have nowhere to land.
  PlayerController* receiver = FindPlayerFromUserID(STRING_ParseAndGetValue(response, "to"));
  if (!receiver) return;
  QQuickItem* gift = sender->SendGiftResponse(STRING_ParseAndGetValue(response, "id"));
  SetWorldPosition(gift, WorldPosition(sender->giftTransform));
  Sequence(gift)
      .Append(tween::Scale(gift, 1, kGiftGrowSeconds))
      .Append(tween::Move(gift, WorldPosition(receiver->giftTransform), kGiftFlightSeconds))
      .OnComplete(receiver, [receiver, gift] { receiver->ClearGifts(gift); });
}

void TableManager::ShowDealerTip(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  const JsonValue profile = reply.response["profile"];
  if (IsMine(profile)) {
    LocalPlayer().mainchips =
        STRING_ParseAndGetValue(reply.response, "mainchips", LocalPlayer().mainchips);
  }
  PlayerController* seat = SeatOf(profile);
  if (!seat) return;
  seat->DealerTip();
  elements->QueueDealerThanks(*seat);
}

void TableManager::ViewFriends(const ReplyEnvelope& reply) {
  // A refused list says nothing about the friends, so the ones known stay.
  if (!reply.success) return;
  Registry().SetFriends(reply.response["viewFriends"]);
}

void TableManager::AddFriend(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  if (auto* prompt = FindInScene<FriendRequestPrompt>()) prompt->Init(reply.response["profile"]);
}

void TableManager::AddFriendResponse(const ReplyEnvelope& reply) { Game().AddFriend(reply); }

void TableManager::RemoveFriend(const ReplyEnvelope& reply) { Game().RemoveFriend(reply); }

void TableManager::FriendStatus(const ReplyEnvelope& reply) {
  // A hidden panel builds its rows anew when it opens; until then it is left alone.
  FriendsPanel* panel = FindInScene<FriendsPanel>();
  const auto* shown = dynamic_cast<const QQuickItem*>(panel);
  Registry().UpdateFriendsOnlineStatus(reply, shown && shown->isVisible() ? panel : nullptr);
}

void TableManager::LevelCompleted(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  LocalPlayer().CopyBalances(reply.response);
  Game().updateChipsAndGemsAction({});
}

void TableManager::OpenPackages(const ReplyEnvelope&) { Popups().OpenShopPopup(true); }

}  // namespace quellmoor
