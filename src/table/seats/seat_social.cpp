/*
 * Shows what players send each other at a seat: chat text, emotes and gifts. A message goes into
 * one of two bubbles, which a delayed call hides again. A gift is either created directly on the
 * seat, or created on the chip layer by the sender's seat, flown across by the table and handed to
 * the receiver's ClearGifts.
 */
#include "core/game_manager.h"
#include "platform/motion/animator.h"
#include "table/seats/player_controller.h"

namespace quellmoor {
namespace {

constexpr double kChatSeconds = 5;
constexpr double kTextBubbleWidth = 370;
constexpr double kEmoteBubbleWidth = 150;

/// A gift that takes no taps, at scale 0.
QQuickItem* CreateGift(const GiftEntry& entry, QQuickItem* parent) {
  QQuickItem* gift = InstantiateItem(entry.path, parent);
  gift->setEnabled(false);
  gift->setScale(0);
  SetLocalPosition(gift, {});
  return gift;
}

}  // namespace

void PlayerController::DisplayChat(const QString& msg) {
  const bool isEmote = msg.contains("emote_");
  QQuickItem* shown = player->localPosition > 2 ? leftChatBubble : rightChatBubble;
  for (QQuickItem* bubble : {leftChatBubble, rightChatBubble}) {
    bubble->setVisible(bubble == shown);
    bubble->setWidth(isEmote ? kEmoteBubbleWidth : kTextBubbleWidth);
  }
  for (ui::Label* text : {leftChatText, rightChatText}) text->SetText(isEmote ? QString() : msg);

  // ShowEmote starts the emote and returns the length of its clip, so bubble and emote end
  // together. An unknown key, or an emote without an Animator, gives 0, and the bubble is hidden
  // with no delay of its own.
  After(this, isEmote ? ShowEmote(msg, shown) : kChatSeconds, [this] {
    leftChatBubble->setVisible(false);
    rightChatBubble->setVisible(false);
  });
}

double PlayerController::ShowEmote(const QString& key, QQuickItem* parent) {
  const auto entry = Game().emotesDict.find(key);
  if (entry == Game().emotesDict.end()) return 0;

  QQuickItem* emote = Instantiate(entry->second->emoteGO.get(), parent);
  SetLocalPosition(emote, {});
  const auto* animator = FindIn<Animator>(emote);
  const double length = animator ? animator->CurrentLength() : 0;
  After(emote, length, [emote] { Destroy(emote); });
  return length;
}

void PlayerController::ShowReceivedGift(const QString& id) {
  const GiftEntry* entry = Registry().FindGift(id);
  // A seat that already holds a live gift keeps it; ClearGifts is the way to replace one.
  if (!entry || std::ranges::any_of(giftTransform->childItems(), IsAlive)) return;
  tween::Scale(CreateGift(*entry, giftTransform), 1, 1);
}

void PlayerController::ClearGifts(QQuickItem* obj) {
  // The old gifts must go before the new one is attached, or it would be destroyed as a child of
  // the same parent.
  DestroyChildren(giftTransform);
  Reparent(obj, giftTransform, Keep::LocalPosition);
  SetLocalPosition(obj, {});
}

QQuickItem* PlayerController::SendGiftResponse(const QString& id) {
  const GiftEntry* entry = Registry().FindGift(id);
  // ShowReceivedGift can ignore an unknown id, but this caller uses the returned item at once, so
  // the failure is thrown instead of coming back as null.
  if (!entry) throw std::out_of_range("no such gift");
  return CreateGift(*entry, Felt().chipParent);
}

}  // namespace quellmoor
