/*
 * Steps a die through its rolling faces by gathered frame time.
 */
#include "table/lucky7/animate_dice.h"

#include "platform/engine/clock.h"

namespace quellmoor {

void AnimateDice::StartAnimatingDice() {
  steps = -1;
  breakRotate = false;
  gathered_ = 0;
}

void AnimateDice::Update() {
  if (breakRotate || diceSprites.isEmpty()) return;
  // At -1 the first face shows without waiting: (-1 + 1) % 6 is 0.
  if (steps < 0 || gathered_ > changeRate) {
    steps = (steps + 1) % diceSprites.size();
    diceImg->SetSprite(diceSprites[steps]);
    gathered_ = 0;
  }
  gathered_ += DeltaTime();
}

}  // namespace quellmoor
