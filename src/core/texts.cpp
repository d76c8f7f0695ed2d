/*
 * Turns amounts, durations, card codes and server texts into the short strings shown on screen.
 */
#include "core/texts.h"

#include <QLocale>

#include <cmath>

#include "platform/device/localisation.h"
#include "platform/engine/checked.h"

namespace quellmoor {

QString GetLocalisedString(const QString& id) { return Localisation::instance().Translate(id); }

QString CoinsFormat_Short(qint64 money) {
  if (money < 1000) return QString::number(money);

  double power = 1;
  const char* suffix = "";
  for (const char* next : {"K", "M", "B", "T", "Q"}) {
    // For 1,500,000 the power stops at a million, giving "1.5M". The suffix is fixed before
    // rounding, so 999,999 reads "1000K".
    if (power * 1000 > static_cast<double>(money)) break;
    power *= 1000;
    suffix = next;
  }
  const double rounded = std::nearbyint(static_cast<double>(money) / power * 100) / 100;
  return QString::number(rounded, 'f', QLocale::FloatingPointShortest)
             .replace('.', QLocale().decimalPoint()) +
         suffix;
}

QString CoinFormat_Long(qint64 coins) {
  QString digits = QString::number(std::max<qint64>(coins, 0));
  // Works from the right, so earlier commas do not shift later positions: 1234567 gets one at 4,
  // then at 1. Stopping above 0 avoids a leading comma.
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, ',');
  return digits;
}

QString RemainingTimeText(double seconds) {
  // The limits are exclusive: exactly 3600 gives "60 mins" and exactly 60 gives "60 secs".
  if (seconds > 3600) return QString::number(WholePart(seconds / 3600)) + " hrs";
  if (seconds > 60) return QString::number(WholePart(seconds / 60)) + " mins";
  return QString::number(WholePart(seconds)) + " secs";
}

QString CardNumber(int cardCode) {
  // The low four bits hold the rank, so 0x2B is 11, a jack; an ace may be 1 or 14.
  switch (const int rank = cardCode & 0xF) {
    case 1:
    case 14:
      return "A";
    case 11:
      return "J";
    case 12:
      return "Q";
    case 13:
      return "K";
    default:
      return QString::number(rank);
  }
}

QString Shortened(const QString& text) {
  constexpr int kLongest = 200;
  return text.size() <= kLongest ? text : text.left(kLongest - 1) + QChar(u'\u2026');
}

}  // namespace quellmoor
