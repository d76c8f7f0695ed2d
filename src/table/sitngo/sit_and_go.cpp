#include <cmath>

#include "table/table_manager.h"

namespace quellmoor {
namespace {

/// The time left until the blinds rise, as minutes and seconds, "02:04". Whole hours are left out,
/// and what is not yet a whole second counts as nothing.
QString BlindClock(double seconds) {
  const double left = std::isfinite(seconds) && seconds > 0 ? std::fmod(seconds, 3600) : 0;
  const int whole = static_cast<int>(left);
  return QString("%1:%2").arg(whole / 60, 2, 10, QChar('0')).arg(whole % 60, 2, 10, QChar('0'));
}

}  // namespace

void TableManager::SitNGo_Timer(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  isSitNGOGameRunning = true;
  blindTimer = FLOAT_ParseAndGetValue(reply.response, "timer");
  const qint64 current = LONG_ParseAndGetValue(reply.response, "current_big_blind");
  const qint64 upcoming = LONG_ParseAndGetValue(reply.response, "upcoming_big_blind");
  // From here on `small_blind` holds the whole current big blind, and `big_blind` the next one.
  small_blind = current;
  big_blind = upcoming;
  nextBlindText->SetText(BlindsText(upcoming));
  ShowCurrentBlinds(current);
  if (!LocalPlayer().isInGame) elements->ShowWaitingText(GetLocalisedString("wait_for_next_hand"));
  if (!blindCountdown_.IsRunning()) blindCountdown_ = CountBlindsDown();
}

Routine TableManager::CountBlindsDown() {
  while (blindTimer > 0) {
    co_await NextFrame();
    blindTimer -= DeltaTime();
    nextBlindTimerText->SetText(BlindClock(blindTimer));
  }
}

qint64 TableManager::CurrentBigBlind() const {
  return isSitNGOGameRunning ? small_blind : big_blind;
}

void TableManager::SitNGo_Winner(const ReplyEnvelope& reply) {
  if (!Game().IsLocalPlayer(STRING_ParseAndGetValue(reply.response["profile"], "uid"))) return;
  isSeatTaken = false;
  Popups().OpenSitnGoWinnerPopup(reply, true);
}

}  // namespace quellmoor
