#pragma once

class QQuickItem;

namespace quellmoor {

enum class RewardType { Coins, Gems };

/// Flies a handful of chips or gems from `source` to the main menu's balance, if there is a menu.
void FlyToBalance(RewardType type, const QQuickItem* source);

}  // namespace quellmoor
