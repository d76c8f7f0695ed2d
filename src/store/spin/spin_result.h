#pragma once

#include "core/codec/bx_utility.h"

namespace quellmoor {

/// What the server has drawn, and the totals that the wheel counts through.
struct SpinResult {
  /// Throws when a total does not fit 64 bits.
  explicit SpinResult(const JsonValue& response);

  /// How far each ring must turn, clockwise, for the result to stand where its first label stood.
  double innerAngle;
  double outerAngle;
  bool paysChips;
  int multiplier;
  int vipPercent;
  float dailyPercent;

  qint64 prize;
  qint64 multiplied;
  qint64 withVipBonus;
  qint64 total;
};

/// The gems that skip the rest of the wait, when `fullPrice` skips all `fullWait` seconds.
int GemsToSkip(double secondsLeft, float fullPrice, float fullWait);

/// "1.5hrs", "30mins" or "45secs".
QString ReductionText(double seconds);

}  // namespace quellmoor
