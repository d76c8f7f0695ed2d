#pragma once

#include <array>

#include "core/config.h"
#include "core/registry/player.h"

namespace quellmoor {

/// The terms of a tier. Throws for `VipType::nonvip`.
const VipTierConfig& TermsOf(VipType tier);

/// Where a player stands among the VIP tiers, which are reached by buying gems.
struct VipLadder {
  /// Throws when a threshold is no whole number.
  static VipLadder OfLocalPlayer();

  /// The gems to buy for bronze, silver and gold.
  std::array<int, 3> thresholds{};
  qint64 points = 0;
  VipType tier = VipType::nonvip;

  /// From 0 to the gold threshold, with bronze at half the bar and silver at three quarters.
  float BarValue() const;
  /// `VipType::nonvip` when there is none above.
  VipType NextTier() const;
  qint64 MissingFor(VipType goal) const;
  /// The lowest higher tier whose threshold `gems` more would pass, or `VipType::nonvip`.
  VipType TierPassedWith(qint64 gems) const;
};

}  // namespace quellmoor
