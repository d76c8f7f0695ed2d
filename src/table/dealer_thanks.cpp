/*
 * Works through the dealer's tippers one at a time: a tip queues its seat, and a single coroutine
 * empties the queue, showing a message for each. `pickDealerTip` is the gate between the two: it
 * is down while the coroutine runs, so a tip that comes in meanwhile waits its turn instead of
 * starting a second run over the same label.
 */
#include "core/game_manager.h"
#include "platform/motion/tween.h"
#include "table/seats/player_controller.h"
#include "table/table_ui_elements.h"

namespace quellmoor {
namespace {

constexpr double kHeartSeconds = 1;
constexpr double kMessageSeconds = 5;
constexpr double kPauseSeconds = 1;

}  // namespace

void TableUIElements::QueueDealerThanks(PlayerController& seat) {
  dealerTipQueue_.emplace_back(&seat);
  if (pickDealerTip) ThankTippers();
}

Routine TableUIElements::ThankTippers() {
  pickDealerTip = false;
  while (!dealerTipQueue_.empty()) {
    const Ref<PlayerController> seat = dealerTipQueue_.front();
    // Taken off before the seat is tested, or a tipper who has left would be met again on every
    // pass.
    dealerTipQueue_.pop_front();
    // A tipper who has left since is skipped.
    if (!seat) continue;

    const Player& player = *seat->player;
    dealerTipMessageText->SetMarkup("Thank you <sprite=0>\n" + ui::Literal(player.username));
    dealerTipMessageGO->setVisible(true);
    if (player.HasUsername()) {
      QQuickItem* heart = Instantiate(heart_Dealer_TipObj.get(), popupParent);
      SetWorldPosition(heart, WorldPosition(heartPosTransform));
      // One second of flight and one of punching: the heart is gone well before the message goes
      // at five.
      Sequence(heart)
          .Append(tween::Move(heart, WorldPosition(seat->giftTransform), kHeartSeconds))
          .Append(tween::PunchScale(heart, 1, kHeartSeconds, 4, 1))
          .OnComplete(heart, [heart] { Destroy(heart); });
    }
    co_await Seconds(kMessageSeconds);
    dealerTipMessageGO->setVisible(false);
    co_await Seconds(kPauseSeconds);
  }
  pickDealerTip = true;
}

}  // namespace quellmoor
