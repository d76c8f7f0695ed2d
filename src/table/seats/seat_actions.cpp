/*
 * Runs the turn ring of a seat and plays out its betting actions. StartTimerUI sets the clock,
 * Update advances it frame by frame, and a negative currentTimer_ means that no turn is running.
 * An action with an amount first stores the bet in player->potChips and the stack through
 * UpdateCoins; ShowAction then prints that bet on the marker and stops the ring.
 */
#include "core/game_manager.h"
#include "table/seats/player_controller.h"

namespace quellmoor {
namespace {

// The shares of a turn from which its ring is yellow and red.
constexpr double kLate = 0.5;
constexpr double kUrgent = 0.75;

}  // namespace

void PlayerController::StartTimerUI(double value, double maxValue) {
  Sounds().Play("turn");
  // Arms the tick for this turn; Update uses it up.
  canUpdateSound_ = true;
  currentTimer_ = value;
  turnLength_ = maxValue;
}

void PlayerController::Update() {
  const bool running = currentTimer_ >= 0;
  timerSlider->setVisible(running);
  if (!running) return;

  currentTimer_ += DeltaTime();
  // Capped at 1, which also avoids a division by zero for a turn of length 0. At 15 of 20 seconds
  // the share is 0.75: the ring covers 270 degrees, turns red, and the local player hears the
  // tick. A ring that has run full stays until ResetTimeSlider.
  const double used = currentTimer_ < turnLength_ ? currentTimer_ / turnLength_ : 1;
  timerSlider->SetUsedDegrees(WholePart<int>(used * 360));
  ColourRing(used);
  // The exchange stands last, so the flag is spent only when the tick really sounds, and it sounds
  // once in a turn.
  if (used >= kUrgent && player->isLocalPlayer && std::exchange(canUpdateSound_, false)) {
    Sounds().Play("timer_tick");
  }
}

void PlayerController::ColourRing(double usedShare) {
  const QColor colour = usedShare < kLate     ? timerGreenColor
                        : usedShare < kUrgent ? timerYellowColor
                                              : timerRedColor;
  // Update calls this on each frame; without the early return the fade would start over every
  // time.
  if (std::exchange(ringTarget_, colour) == colour) return;
  tween::Kill(timerSlider);
  if (usedShare < kLate) {
    // Green is set at once, so a new turn does not fade in from the last one's red.
    timerSlider->SetColor(colour);
  } else {
    tween::Colour(timerSlider, "color", colour, 0.5);
  }
}

void PlayerController::ResetTimeSlider() {
  currentTimer_ = kRingStopped;
  timerSlider->SetUsedDegrees(0);
  // Hidden here already, without waiting for the next Update.
  timerSlider->setVisible(false);
}

void PlayerController::ResetTickSound() {
  canUpdateSound_ = false;
  Sounds().Stop("timer_tick");
}

void PlayerController::ShowAction(const char* sound, const char* markerState) {
  Sounds().Play(sound);
  if (player->isLocalPlayer) ResetTickSound();
  potHandler->UpdatePotState(markerState);
  ResetTimeSlider();
}

void PlayerController::Fold() {
  if (!Game().IsTutorial()) ThrowCardsAway();
  DarkPlayerUI();
  player->isInGame = false;
  ShowAction("fold", "fold");
}

void PlayerController::Check() { ShowAction("check", "check"); }

void PlayerController::Call(qint64 amount, qint64 chips) {
  // The amount is added to the bet: 200 already in and a call of 300 make 500. Raise replaces it
  // instead, so raising to 600 stores 600.
  player->potChips = CheckedAdd(player->potChips, amount);
  UpdateCoins(chips, false);
  ShowAction("bet", "call");
}

void PlayerController::Raise(qint64 amount, qint64 chips) {
  player->potChips = amount;
  UpdateCoins(chips, false);
  ShowAction("raise", "raise");
}

void PlayerController::All_In(qint64 amount, qint64 chips) {
  player->potChips = CheckedAdd(player->potChips, amount);
  UpdateCoins(chips, true);
  if (player->isLocalPlayer) allInEffect->setVisible(true);
  ShowAction("allin", "all_in");
}

void PlayerController::Bet_Blackjack(qint64 amount, qint64 chips) {
  player->potChips = CheckedAdd(player->potChips, amount);
  UpdateCoins(chips, false);
  ShowAction("bet", "bet_blackjack");
}

void PlayerController::UpdateCoins(qint64 amount, bool isAllIn) {
  // Keeps the old stack as the start of the count: from 1000 to 700 the label runs down between
  // the two.
  const qint64 before = std::exchange(player->coins, QString::number(amount)).toLongLong();
  // The lesson's stacks are made up: they must not become the player's balance.
  if (player->isLocalPlayer && !Game().IsTutorial()) LocalPlayer().coins = player->coins;
  if (isAllIn) {
    ShowStackText("All In");
  } else {
    CoinsAnimation_Long(before, amount, playerChipsText, true, true);
  }
}

void PlayerController::ThrowCardsAway() {
  constexpr double kSeconds = 0.5;
  constexpr double kDegreesPerSecond = 900;
  const TableFelt& felt = Felt();
  QQuickItem* card = Instantiate(felt.cardTemplate.get(), felt.chipParent);
  card->setScale(0.7);
  SetWorldPosition(card, WorldPosition(playerChipsText));
  tween::Scale(card, 0, kSeconds).SetEase(QEasingCurve::Linear);
  // 900 degrees a second for half a second is 450 degrees, one and a quarter turns. The three
  // tweens last equally long, so destroying the card after the move cuts none short.
  tween::Rotate(card, kDegreesPerSecond * kSeconds, kSeconds).SetEase(QEasingCurve::Linear);
  tween::Move(card, WorldPosition(felt.dealerTipTransform), kSeconds)
      .SetEase(QEasingCurve::Linear)
      .OnComplete(card, [card] { Destroy(card); });
}

void PlayerController::ClearDataAfterCardsDealt() {
  // From here Call adds to zero again. The chips already thrown remain in potChipsList.
  player->potChips = 0;
  potHandler->potBGImg->setVisible(false);
}

void PlayerController::ShowWinEffect() {
  for (QQuickItem* part : std::as_const(winnerGO)) part->setVisible(true);
  // Starting from zero lets the picture grow again on each win.
  winnerImageTransform->setScale(0);
  tween::Scale(winnerImageTransform, 1, 3).SetEase(QEasingCurve::OutElastic);
}

}  // namespace quellmoor
