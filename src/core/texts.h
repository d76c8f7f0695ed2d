#pragma once

#include <QString>

namespace quellmoor {

/// The text of `id` in the current language; `id` itself when there is none.
QString GetLocalisedString(const QString& id);

/// A text from the server cut to one short line's worth, with an ellipsis where it was cut: a code
/// the server made up can be of any length, and laying it out all would hold the frame.
QString Shortened(const QString& text);

/// "12.34K": at most two decimals, with the device's decimal separator.
QString CoinsFormat_Short(qint64 money);
/// "1,234,567" on every device; "0" for zero and below.
QString CoinFormat_Long(qint64 coins);
/// "$12.34K": how an amount of chips stands on the screen.
inline QString Chips(qint64 chips) { return '$' + CoinsFormat_Short(chips); }

/// "3 hrs", "59 mins" or "12 secs".
QString RemainingTimeText(double seconds);

/// The rank of a card code: "A", "K", "Q", "J" or its digits.
QString CardNumber(int cardCode);
/// The suit of a card code: 0 diamond, 1 club, 2 heart, 3 spade.
constexpr int CardTypeString(int cardCode) { return (cardCode >> 4) - 1; }

}  // namespace quellmoor
