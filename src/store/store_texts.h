#pragma once

#include "core/codec/bx_utility.h"

namespace quellmoor {

using AmountFormat = QString (*)(qint64);

/// Markup for the word behind an amount: a blank, then the text of `key` in capitals at `size`.
QString UnitText(const char* key, const char* size = "50%");
// Markup for an amount with its unit; empty when the amount is 0 or less.
QString ChipsPart(qint64 chips, AmountFormat format, const char* unitSize = "50%");
QString GemsPart(qint64 gems, AmountFormat format, const char* unitSize = "50%");

/// "02h 03m".
QString HoursAndMinutes(double seconds);
/// "02h 03m" above one hour, else "58m 20s".
QString WaitText(double seconds);
/// "07m:11s".
QString ReturnTime(double seconds);

/// Shows the translation of `key` as a short message.
void ShowMessage(const char* key);

}  // namespace quellmoor
