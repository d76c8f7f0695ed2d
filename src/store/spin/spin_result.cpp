/*
 * Turns the server's draw into ring angles and running totals, and works out the price and wording
 * for shortening a wait.
 */
#include "store/spin/spin_result.h"

#include <QLocale>

#include "platform/engine/checked.h"

namespace quellmoor {
namespace {

constexpr double kInnerSegment = 45;
constexpr double kOuterSegment = 22.5;

// Fractions of the bonus are dropped: 15 percent of 250 counts as 37, giving 287.
qint64 WithBonus(qint64 amount, qint64 percent) {
  return percent > 0 ? CheckedAdd(amount, CheckedMultiply(amount, percent) / 100) : amount;
}

}  // namespace

// Members initialise in the header's order, which must keep each total after those it uses. An id
// of 3 turns the inner ring 90 degrees; a prize of 1000 times 3 with 10 and then 5 percent grows
// to 3000, 3300 and 3465.
SpinResult::SpinResult(const JsonValue& response)
    : innerAngle((INT_ParseAndGetValue(response["spinnroll"], "id") - 1.0) * kInnerSegment),
      outerAngle((INT_ParseAndGetValue(response, "spinnroll_extra_id") - 1.0) * kOuterSegment),
      paysChips(STRING_ParseAndGetValue(response["spinnroll"], "type") == "coins"),
      multiplier(INT_ParseAndGetValue(response, "spinnroll_extra")),
      vipPercent(INT_ParseAndGetValue(response, "vip_extra")),
      dailyPercent(FLOAT_ParseAndGetValue(response, "dailylogin")),
      prize(LONG_ParseAndGetValue(response["spinnroll"], paysChips ? "coins" : "gems")),
      multiplied(CheckedMultiply(prize, multiplier)),
      withVipBonus(WithBonus(multiplied, vipPercent)),
      total(WithBonus(withVipBonus, WholePart(dailyPercent))) {}

int GemsToSkip(double secondsLeft, float fullPrice, float fullWait) {
  if (fullWait <= 0) return 0;
  // Rounded up: at 10 gems for 3600 seconds, 900 seconds cost 3.
  return WholePart<int>(std::ceil(fullPrice / fullWait * static_cast<float>(secondsLeft)));
}

QString ReductionText(double seconds) {
  const auto number = [](double value) { return QString::number(value, 'g', 15); };
  if (seconds > 3600) return number(seconds / 3600) + "hrs";
  return seconds > 60 ? number(seconds / 60) + "mins" : number(seconds) + "secs";
}

}  // namespace quellmoor
