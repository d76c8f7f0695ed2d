/*
 * Shows the picture and benefits of the player's current tier, and on "close" stores that tier's
 * name under VIP_PREF.
 */
#include "store/shop/show_vip_popup.h"

#include "core/game_manager.h"
#include "platform/device/settings_store.h"

namespace quellmoor {

void ShowVIPPopup::Awake() {
  const VipType tier = Registry().GetVIP();
  // No picture has the number of nonvip, so without a tier all stay hidden.
  for (int i = 0; i < vipobjs.size(); ++i) vipobjs[i]->setVisible(i == static_cast<int>(tier));
  if (tier == VipType::nonvip) return benefitsText->SetTextKey("purchase_more_gems");

  QString text = GetLocalisedString("yehh_now_you_will_get") + ' ' +
                 GetLocalisedString(NameOf(tier)).toUpper() + ' ' +
                 GetLocalisedString("vip_benefits");
  // A negative number of days leaves the expiry line out, while 0 still shows it.
  if (const int days = Registry().RemainingDays(); days >= 0) {
    text += "\n<size=30>" + GetLocalisedString("expires_in") + ' ' + QString::number(days) + ' ' +
            GetLocalisedString("days");
  }
  benefitsText->SetMarkup(text);
}

void ShowVIPPopup::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action != "close") return;
  Destroy(this);
  Stored().SetString(Constants::VIP_PREF, NameOf(Registry().GetVIP()));
}

}  // namespace quellmoor
