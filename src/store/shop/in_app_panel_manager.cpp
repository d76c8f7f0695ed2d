/*
 * Keeps the shop's balances, gem tiles and VIP bar in step with the player. DisplayReward does
 * this at the start and again whenever updateChipsAndGemsAction fires, with the VIP figures read
 * afresh through VipLadder.
 */
#include "store/shop/in_app_panel_manager.h"

#include "core/game_manager.h"
#include "store/shop/vip_ladder.h"

namespace quellmoor {
namespace {

constexpr int kDailyBonusCoins = 20;
constexpr QPointF kBelowMarker = Offset(0, -75);

}  // namespace

void InAppPanelManager::OnEnable() {
  Listen(Game().updateChipsAndGemsAction, &InAppPanelManager::DisplayReward);
}

void InAppPanelManager::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") Destroy(this);
}

void InAppPanelManager::DisplayReward(const QString& type) {
  // The balances wait for the coins to land in DailyBonusCollected, but the tiles and the VIP bar
  // below are refreshed without waiting for it.
  if (type == "dailybonus") {
    DailyBonusCollected();
  } else {
    ShowBalances();
  }
  gemsPackHandler->UpdateUI();
  UpdateVIPStatus(VipLadder::OfLocalPlayer());
}

Routine InAppPanelManager::DailyBonusCollected() {
  const Tween flight = InstantiateRotatingChipsAndMoveTowards(
      Game().coinTemplate, WorldPosition(dailyBonusCoinsTransform), dailyBonusCoinsParent,
      chipTransform, kDailyBonusCoins);
  co_await flight;
  tween::ShakePosition(chipTransform, 5, 1);
  ShowBalances();
}

void InAppPanelManager::ShowBalances() {
  mainChipsText->SetText(Chips(ParseLong(LocalPlayer().mainchips)));
  mainGemsText->SetText(CoinsFormat_Short(ParseLong(LocalPlayer().gems)));
}

void InAppPanelManager::UpdateVIPStatus(const VipLadder& ladder) {
  // BarValue is scaled to the gold threshold, so the slider has to end there too.
  vipSlider->SetMaxValue(ladder.thresholds.back());
  tween::Number(vipSlider, "value", ladder.BarValue(), 0.1);

  const VipType next = ladder.NextTier();
  infoPanel->setVisible(next != VipType::nonvip);
  // At gold no tier is left, and nonvip could not index the names and markers below.
  if (next == VipType::nonvip) return;

  static constexpr std::array kNameKeys{"Bronze", "Silver", "Gold"};
  const int index = static_cast<int>(next);
  // A tier that has expired leaves the points above its threshold.
  infoPanel->SetParameter("VALUE", CoinsFormat_Short(std::max<qint64>(ladder.MissingFor(next), 0)));
  infoPanel->SetParameter("VIPVALUE", GetLocalisedString(At(kNameKeys, index)));
  SetWorldPosition(infoPanel, WorldPosition(vip_types[index]) + kBelowMarker);
}

}  // namespace quellmoor
