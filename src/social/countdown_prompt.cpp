/*
 * Counts down frame by frame while running, then hands over to the subclass.
 */
#include "social/countdown_prompt.h"

#include "core/game_manager.h"

namespace quellmoor {

void CountdownPrompt::StartCountdown() {
  Sounds().Play("alert");
  autoDeclineTimer_ = kSeconds;
  running_ = true;
  ShowSecondsLeft(WholePart<int>(autoDeclineTimer_));
  Show();
}

void CountdownPrompt::ShowSecondsLeft(int seconds) {
  autoDeclineText->SetText(GetLocalisedString("auto_decline_in") + ' ' + QString::number(seconds) +
                           ' ' + GetLocalisedString("secs"));
}

void CountdownPrompt::Update() {
  if (!running_) return;
  // The frame that passes zero still shows 0; `TimeUp` follows on the next one.
  if (autoDeclineTimer_ > 0) {
    autoDeclineTimer_ -= DeltaTime();
    ShowSecondsLeft(WholePart<int>(std::max(autoDeclineTimer_, 0.0)));
  } else {
    // Cleared before the call, so that `TimeUp` could start a new count.
    running_ = false;
    TimeUp();
  }
}

}  // namespace quellmoor
