/*
 * Fills the gift panel on waking, one holder for each catalogue entry, and lets the touched holder
 * send its own gift. The receiver is not kept here but read from the registry at the moment of
 * sending, so `giftTakerUID` must be set before a gift is touched.
 */
#include "table/gifts/gift_manager.h"

#include "core/game_manager.h"
#include "table/gifts/gift_holder.h"
#include "table/table_manager.h"

namespace quellmoor {

void GiftManager::Awake() {
  Hide();
  DestroyChildren(giftParent);
  for (const GiftEntry& entry : Registry().giftsDic) {
    Ref(FindIn<GiftHolder>(Instantiate(giftButtonTemplate.get(), giftParent)))->Init(entry);
  }
}

void GiftManager::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") Hide();
}

void GiftHolder::Init(const GiftEntry& entry) {
  giftId = entry.id;
  chipsRequired = entry.chipsRequired;
  QQuickItem* gift = InstantiateItem(entry.path, giftTransform);
  // A disabled item takes no touches in Qt Quick, so they are left to the holder around it.
  gift->setEnabled(false);
  gift->setScale(1);
  // The price tag is the gift's second child, and its text the tag's first.
  const QList<QQuickItem*> parts = gift->childItems();
  if (parts.size() < 2) throw std::out_of_range("a gift without its price tag");
  QQuickItem* tag = parts[1];
  tag->setVisible(true);
  Ref(FindIn<ui::Label>(tag))->SetMarkup("<sprite=0> $" + CoinsFormat_Short(chipsRequired));
}

void GiftHolder::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action != "send") return;
  // A balance equal to the price is enough; on a refusal the panel stays open.
  if (ParseLong(LocalPlayer().mainchips) < chipsRequired) {
    return Popups().OpenGeneralMessage(GetLocalisedString("insufficient_chips"));
  }
  CurrentTable().elements->CloseGiftPanel();
  Network().EmitData("send_gift",
                     JsonValue::Object({{"to", Registry().giftTakerUID}, {"id", giftId}}));
}

}  // namespace quellmoor
