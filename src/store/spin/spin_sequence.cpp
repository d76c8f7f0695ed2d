/*
 * Plays out a spin that the server has already decided. Init stores the new balances and wait,
 * then Play queues the steps: inner ring and prize, outer ring and multiplier, VIP bonus, and
 * daily streak, with the total counted up along the way. When the sequence completes, or cannot be
 * built, EndSpin unlocks the panel and announces the balances.
 */
#include "core/game_manager.h"
#include "store/spin/lucky_spin_panel.h"
#include "store/spin/spin_result.h"

namespace quellmoor {
namespace {

constexpr double kFullTurns = 10 * 360;
constexpr double kTurnSeconds = 5;
constexpr double kCountSeconds = 2;
constexpr double kPercentSeconds = 0.5;
constexpr double kPause = 0.5;
constexpr auto kCollectSound = "spin_collect";

// The sound plays when its step starts, not while the sequence is being built. The lambda keeps
// just the pointer, so pass a literal.
Tween Sounding(const char* sound, const Tween& tween) {
  return tween.OnStart(&Sounds(), [sound] { Sounds().Play(sound); });
}

// A ring left at 3690 degrees is set to -270, which looks the same.
Tween Turn(QQuickItem* ring, double angle) {
  // Unwound to just short of 0 first, so that every spin makes all its turns.
  ring->setRotation(std::fmod(std::fmod(ring->rotation(), 360) - 360, 360));
  return Sounding(
      "spin",
      tween::Rotate(ring, kFullTurns + angle, kTurnSeconds).SetEase(QEasingCurve::InOutCubic));
}

Tween CountAmount(ui::Label* text, const QString& sign, qint64 from, qint64 to) {
  const auto show = [=](double progress) {
    const double between = std::lerp(static_cast<double>(from), static_cast<double>(to), progress);
    // The last step shows the exact amount, since a double can't hold every large 64-bit number
    // and may be off by rounding.
    text->SetText(sign + CoinFormat_Long(progress < 1 ? WholePart(between) : to));
  };
  return tween::Value(text, 0, 1, kCountSeconds, show).SetEase(QEasingCurve::Linear);
}

Tween CountPercent(ui::Label* text, double from, double to) {
  return tween::Value(text, from, to, kPercentSeconds, [text](double value) {
    text->SetText('+' + QString::number(WholePart(value)) + '%');
  });
}

}  // namespace

void LuckySpinPanel::Init(const JsonValue& response) {
  LocalPlayer().CopyBalances(response);
  Registry().fortuneWheelDate = FLOAT_ParseAndGetValue(response, "time");
  spin_.Kill();
  try {
    Play(SpinResult(response));
  } catch (...) {
    EndSpin();  // or the player would be locked in
    throw;
  }
}

void LuckySpinPanel::Play(const SpinResult& result) {
  const QString sign = result.paysChips ? "$" : "";
  // CountAmount copies sign into its tween, which outlives this method and its locals.
  const auto countTotal = [&](qint64 from, qint64 to) {
    return CountAmount(totalWinningText, sign, from, to);
  };
  QList<QPointF> streak;
  // A streak longer than the track stops at its last point.
  for (int day = 0; day < Configuration().dailyLogin && day < paths.size(); ++day) {
    streak.append(WorldPosition(paths[day]));
  }
  multiplierText->SetText('x' + QString::number(result.multiplier));

  Sequence steps(this);
  steps.Append(Turn(wheelInnerTransform, result.innerAngle))
      .Append(Sounding(kCollectSound, CountAmount(currentWinningText, sign, 0, result.prize)))
      .Join(countTotal(0, result.prize));

  steps.Append(Turn(wheelOuterTransform, result.outerAngle))
      .Append(Sounding(
          kCollectSound,
          tween::Scale(wheelMultiplierTransform, 1, 0.2).SetEase(QEasingCurve::OutElastic)))
      .Append(countTotal(result.prize, result.multiplied));

  steps.AppendInterval(kPause).Append(
      CountPercent(vipBonusText, 0, result.vipPercent).SetEase(QEasingCurve::Linear));
  // Without a VIP bonus the total stays the same, so there is nothing to count.
  if (result.vipPercent > 0) {
    steps.AppendInterval(kPause).Append(
        Sounding(kCollectSound, countTotal(result.multiplied, result.withVipBonus)));
  }

  steps.Append(tween::Path(arrowTransform, streak, 1))
      .Append(CountPercent(dailyLoginPercent, 0, result.dailyPercent))
      .AppendInterval(kPause)
      .Append(CountPercent(dailyStreakText, result.dailyPercent, result.dailyPercent));
  if (result.dailyPercent > 0) {
    steps.AppendInterval(kPause).Append(
        Sounding(kCollectSound, countTotal(result.withVipBonus, result.total)));
  }
  // Kept so that Init can stop it and UpdatePanel can see whether it is playing.
  spin_ = steps.OnComplete(this, [this] { EndSpin(); });
}

void LuckySpinPanel::EndSpin() {
  canDisplayRemainingTime_ = true;
  UpdateUI();
  Game().updateChipsAndGemsAction({});
  Sounds().Play("spinnwin_end");
  // Follows UpdateUI, whose ResetHandle would hide the effect again when no wait is left.
  effectGO->setVisible(true);
}

}  // namespace quellmoor
