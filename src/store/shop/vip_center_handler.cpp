/*
 * Compares the tiers in three columns filled from the configuration, and can highlight one of
 * them. Awake starts on the player's own tier; an action that names a tier moves the highlight and
 * heading through DisplayVIP and leaves the columns as they are.
 */
#include "store/shop/vip_center_handler.h"

#include "core/game_manager.h"
#include "store/shop/vip_ladder.h"

namespace quellmoor {
namespace {

void Fill(VIPDetails& column, VipType tier) {
  const VipTierConfig& terms = TermsOf(tier);
  const auto number = [](const QString& text) { return CoinsFormat_Short(ParseLong(text)); };
  column.gemsbonusText->SetText(number(terms.OnPurchase) + '%');
  column.dailybonusText->SetText(number(terms.onDailyBonus) + '%');
  column.luckySpinText->SetText(number(terms.onLuckySpin) + '%');
  // Card strength and tournament entry read the same for all three tiers, so they take fixed text
  // keys and no figure from the terms.
  column.cardStrengthText->SetTextKey("free");
  column.tournamententryText->SetTextKey("unlimited");
  column.expiryDateText->SetText(number(terms.Expiry) + " Days");
}

}  // namespace

void VIPCenterHandler::Awake() {
  infoGO->setVisible(false);
  DisplayVIP(Registry().GetVIP());
  Fill(*bronzeVIP, VipType::bronze);
  Fill(*silverVIP, VipType::silver);
  Fill(*goldVIP, VipType::gold);
}

void VIPCenterHandler::DisplayVIP(VipType type) {
  SetShownTier(NameOf(type));
  vipTypeText->SetText(GetLocalisedString(NameOf(type)).toUpper() + ' ' +
                       GetLocalisedString(type == VipType::nonvip ? "benefits" : "vip_benefits"));
}

void VIPCenterHandler::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") {
    Destroy(this);
  } else if (action == "info" || action == "closeinfo") {
    infoGO->setVisible(action == "info");
  } else if (action == "getvip") {
    Popups().OpenShopPopup(true);
  } else if (const VipType tier = GetVIPType(action); tier != VipType::nonvip) {
    // Previews the tier; the player's own tier in the registry is untouched.
    DisplayVIP(tier);
  }
}

}  // namespace quellmoor
