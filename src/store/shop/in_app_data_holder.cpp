/*
 * Turns one pack entry into a shop tile and carries out its purchase. UpdateInAppHolder must come
 * first: it stores the index, gems and package that UpdateUI and BuyCoins work from. Gem tiles buy
 * through the store, while chip tiles ask the server to exchange gems.
 */
#include "store/shop/in_app_data_holder.h"

#include "core/game_manager.h"
#include "store/in_app_manager.h"
#include "store/shop/vip_ladder.h"
#include "store/store_texts.h"

namespace quellmoor {
namespace {

constexpr int kPopularEvery = 3;

// Returns nothing for an amount of 0 or less, so the tile then has no struck-out second line.
QString FormerLine(const char* indent, const char* sign, qint64 amount, const char* unit) {
  if (amount <= 0) return {};
  return QString(" \n<size=70%>") + indent + "<color=#FFFFFFCC>" + sign + "<s>" +
         CoinsFormat_Short(amount) + "</s>" + UnitText(unit) + "</color></size>";
}

}  // namespace

void InAppDataHolder::UpdateInAppHolder(const JsonValue& entry, int index) {
  const bool sellsGems = inAppType == Gems;
  index_ = index;
  gems_ = LONG_ParseAndGetValue(entry, "gems");

  const QStringList& pictures = sellsGems ? gemsSprites : coinsSprites;
  // With four pictures, the tile at index 6 gets the one at index 3.
  gemsSprite->SetSprite(At(pictures, std::min<qint64>(index, pictures.size() - 1)));
  baseBGImage->SetSprite(At(baseSprites, sellsGems ? 0 : 1));
  blackVIPPanel->setVisible(sellsGems);
  sellsGems ? ShowGemPack(entry) : ShowChipPack(entry);
}

void InAppDataHolder::ShowGemPack(const JsonValue& entry) {
  packageID_ = PackageName(entry);
  coinsText->SetMarkup(GemsPart(gems_, CoinsFormat_Short, "30") +
                       FormerLine("", "", LONG_ParseAndGetValue(entry, "oldgems"), "gems"));
  priceText->SetMarkup(InApp().GetLocalisedPrice(packageID_));
  blackVIPPanel->SetText(CoinsFormat_Short(gems_) + ' ' + GetLocalisedString("vip_points"));
}

void InAppDataHolder::ShowChipPack(const JsonValue& entry) {
  // Here the entry's own id, which ConvertGemsToChips sends as gem_id; a gem tile holds a store
  // package name instead.
  packageID_ = STRING_ParseAndGetValue(entry, "id");
  coinsText->SetMarkup(ChipsPart(LONG_ParseAndGetValue(entry, "chips"), CoinsFormat_Short, "30") +
                       FormerLine(" ", "$", LONG_ParseAndGetValue(entry, "oldchips"), "chips"));
  priceText->SetMarkup(CoinFormat_Long(gems_) + " <sprite=0>");
}

void InAppDataHolder::UpdateUI() {
  const VipType tier = VipLadder::OfLocalPlayer().TierPassedWith(gems_);
  const bool plain = tier == VipType::nonvip;
  baseBGImage->SetSprite(plain ? At(baseSprites, 0) : At(vipBaseSprites, static_cast<int>(tier)));
  // Marks the tiles at index 3, 6, 9 and so on, unless a tier background already sets them apart.
  popularGO->setVisible(plain && index_ > 0 && index_ % kPopularEvery == 0);
}

void InAppDataHolder::BuyCoins() {
  Sounds().Play();
  if (packageID_.isEmpty()) {
    ShowMessage("package_not_null");
  } else if (inAppType == Chips) {
    ConvertGemsToChips();
  } else {
    InApp().BuyCoins(packageID_);
  }
}

void InAppDataHolder::ConvertGemsToChips() {
  // A balance equal to the price is enough.
  if (ParseLong(LocalPlayer().gems) < gems_) return ShowMessage("insufficient_gems");
  Network().EmitData("purchase_gems_to_chips", JsonValue::Object({{"gem_id", packageID_}}));
}

}  // namespace quellmoor
