/*
 * Plays the rolling sound when the dice animation calls for it.
 */
#include "table/lucky7/animation_events.h"

#include "core/sound/sound_manager.h"

namespace quellmoor {

void AnimationEvents::Play_Dice_Roll() { Sounds().Play("dice_roll"); }

}  // namespace quellmoor
