#pragma once

#include <optional>

#include "platform/net/json_value.h"

namespace quellmoor {

/// What the server lets the local player do.
struct BettingPrompt {
  BettingPrompt() = default;
  explicit BettingPrompt(const JsonValue& prompt);

  bool fold = false;
  bool check = false;
  bool call = false;
  bool raise = false;
  bool all_in = false;
  qint64 callAmount = 0;
  qint64 allInAmount = 0;
  QString raiseText;
};

/// The amounts of a raise, as the steps of a slider that counts in big blinds.
struct RaiseRange {
  /// Nothing when `text` holds no comma. Throws unless it then is three numbers.
  static std::optional<RaiseRange> Parse(const QString& text, qint64 bigBlind);

  /// Step 0 stands for no raise, so even a minimum below the big blind has step 1.
  qint64 FirstStep() const { return bigBlind > 0 ? std::max<qint64>(min / bigBlind, 1) : 0; }
  qint64 LastStep() const { return bigBlind > 0 ? std::max(max / bigBlind, FirstStep()) : 0; }
  /// Never outside the range, though its ends need be no multiples of the big blind.
  qint64 AmountAt(qint64 step) const;

  qint64 min = 0;
  qint64 max = 0;
  qint64 bigBlind = 0;
};

}  // namespace quellmoor
