/*
 * Chooses the template and the target label by reward type, so coins fly to the chips text and
 * gems to the gems text; without a main menu there is no target.
 */
#include "store/bonuses/reward_flight.h"

#include "core/game_manager.h"
#include "core/screens.h"

namespace quellmoor {

void FlyToBalance(RewardType type, const QQuickItem* source) {
  constexpr int kHandful = 10;
  const MainMenu* menu = FindInScene<MainMenu>();
  if (!menu) return;
  const bool chips = type == RewardType::Coins;
  InstantiateRotatingChipsAndMoveTowards(chips ? Game().coinTemplate : Game().gemTemplate,
                                         WorldPosition(source), Game().popupParent,
                                         chips ? menu->ChipsText() : menu->GemsText(), kHandful);
}

}  // namespace quellmoor
