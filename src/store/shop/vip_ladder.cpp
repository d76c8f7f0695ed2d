/*
 * Works out where the player stands from the configured thresholds, the purchase points and the
 * registry's tier. OfLocalPlayer takes a snapshot, and the other members calculate on it alone, so
 * a ladder must be fetched anew after the points change.
 */
#include "store/shop/vip_ladder.h"

#include "core/game_manager.h"

namespace quellmoor {

const VipTierConfig& TermsOf(VipType tier) {
  // The order must match the numbers of VipType, which serve as the index.
  static constexpr std::array kTiers{&Config::vip_Bronze, &Config::vip_Silver, &Config::vip_Gold};
  return Configuration().*At(kTiers, static_cast<int>(tier));
}

VipLadder VipLadder::OfLocalPlayer() {
  const auto threshold = [](VipType tier) { return ParseInt(TermsOf(tier).gems); };
  return {{threshold(VipType::bronze), threshold(VipType::silver), threshold(VipType::gold)},
          LocalPlayer().vip_purchase_points.toLongLong(),
          Registry().GetVIP()};
}

// With thresholds 100, 300 and 1000, 200 points lie halfway from bronze to silver: 500 + 125 gives
// 625 of 1000.
float VipLadder::BarValue() const {
  const auto [bronze, silver, gold] = thresholds;
  const auto full = static_cast<float>(gold);
  // Asked only for points above `from` and up to `to`, so the stretch is never empty.
  const auto along = [&](qint64 from, qint64 to, float start, float share) {
    return full * start +
           full * share / static_cast<float>(to - from) * static_cast<float>(points - from);
  };
  if (points <= 0) return 0;
  if (points <= bronze) return along(0, bronze, 0, 0.5f);
  if (points <= silver) return along(bronze, silver, 0.5f, 0.25f);
  return points <= gold ? along(silver, gold, 0.75f, 0.25f) : full;
}

VipType VipLadder::NextTier() const {
  return tier == VipType::gold ? VipType::nonvip : VipType{static_cast<int>(tier) + 1};
}

qint64 VipLadder::MissingFor(VipType goal) const {
  return CheckedSubtract(At(thresholds, static_cast<int>(goal)), points);
}

VipType VipLadder::TierPassedWith(qint64 gems) const {
  for (const VipType goal : {VipType::bronze, VipType::silver, VipType::gold}) {
    // With 100 points missing, a pack of 101 gems qualifies and one of 100 does not.
    if (goal > tier && MissingFor(goal) < gems) return goal;
  }
  return VipType::nonvip;
}

}  // namespace quellmoor
