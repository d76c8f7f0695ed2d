/*
 * Builds the amount and time strings that store views show. Amount parts join a number, formatted
 * by the function the caller passes in, to the unit from `UnitText`. The time forms go through
 * `InSixties` and differ in their pattern and in whether they count seconds or minutes.
 */
#include "store/store_texts.h"

#include "core/game_manager.h"

namespace quellmoor {
namespace {

constexpr double kHour = 3600;

/// Fills `pattern` with the sixties in `count` and the rest, each with at least two digits.
QString InSixties(const char* pattern, double count) {
  // Negative input counts as 0. `HoursAndMinutes(7380)` arrives here as 123 and gives 123 / 60 = 2
  // and 123 % 60 = 3, so "02h 03m".
  const qint64 whole = WholePart(std::max(count, 0.0));
  return QString(pattern).arg(whole / 60, 2, 10, QChar('0')).arg(whole % 60, 2, 10, QChar('0'));
}

}  // namespace

QString UnitText(const char* key, const char* size) {
  return QString(" <size=") + size + '>' + GetLocalisedString(key).toUpper() + "</size>";
}

QString ChipsPart(qint64 chips, AmountFormat format, const char* unitSize) {
  return chips > 0 ? '$' + format(chips) + UnitText("chips", unitSize) : QString();
}

QString GemsPart(qint64 gems, AmountFormat format, const char* unitSize) {
  return gems > 0 ? format(gems) + UnitText("gems", unitSize) : QString();
}

QString HoursAndMinutes(double seconds) { return InSixties("%1h %2m", seconds / 60); }

QString WaitText(double seconds) {
  // Exactly 3600 is not above the hour and reads "60m 00s".
  return seconds > kHour ? HoursAndMinutes(seconds) : InSixties("%1m %2s", seconds);
}

QString ReturnTime(double seconds) { return InSixties("%1m:%2s", seconds); }

void ShowMessage(const char* key) { Popups().OpenGeneralMessage(GetLocalisedString(key)); }

}  // namespace quellmoor
