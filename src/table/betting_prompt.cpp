/*
 * Reads the server's prompt into flags and amounts, and turns slider steps into chips within the
 * limits that `RaiseRange::Parse` took from the raise text.
 */
#include "table/betting_prompt.h"

#include <QStringList>

#include "core/codec/bx_utility.h"
#include "platform/engine/checked.h"

namespace quellmoor {

BettingPrompt::BettingPrompt(const JsonValue& prompt)
    : fold(BOOL_ParseAndGetValue(prompt, "fold")),
      check(BOOL_ParseAndGetValue(prompt, "check")),
      call(STRING_ParseAndGetValue(prompt, "call", "null") != "null"),
      callAmount(LONG_ParseAndGetValue(prompt, "call")),
      allInAmount(LONG_ParseAndGetValue(prompt, "all_in")),
      raiseText(STRING_ParseAndGetValue(prompt, "raise", "null")) {
  const QString allInText = STRING_ParseAndGetValue(prompt, "all_in");
  // Unlike call and raise, this field is read without "null" as its default, so empty text is
  // tested as well.
  all_in = !allInText.isEmpty() && allInText != "null";
  raise = raiseText != "null";
}

std::optional<RaiseRange> RaiseRange::Parse(const QString& text, qint64 bigBlind) {
  if (!text.contains(',')) return std::nullopt;
  const QStringList parts = text.split(',');
  // The limits are the second and third fields; the first is ignored. "0,250,5000" gives a minimum
  // of 250 and a maximum of 5000.
  return RaiseRange{ParseLong(At(parts, 1)), ParseLong(At(parts, 2)), bigBlind};
}

qint64 RaiseRange::AmountAt(qint64 step) const {
  // With a big blind of 100 and a minimum of 250, step 2 gives 200, lifted to 250. The maximum is
  // applied last, so it wins if the two conflict.
  return std::min(std::max<qint64>(CheckedMultiply(bigBlind, step), min), max);
}

}  // namespace quellmoor
