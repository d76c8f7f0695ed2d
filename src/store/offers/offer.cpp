/*
 * Reads a package's present and former amounts and derives from them the growth, the badge's per
 * cent and the struck-out text.
 */
#include "store/offers/offer.h"

#include "store/in_app_manager.h"

namespace quellmoor {

Offer::Offer(const JsonValue& package)
    : packageName(PackageName(package)),
      name(STRING_ParseAndGetValue(package, "name")),
      chips(LONG_ParseAndGetValue(package, "chips")),
      gems(LONG_ParseAndGetValue(package, "gems")),
      oldchips(LONG_ParseAndGetValue(package, "oldchips")),
      oldgems(LONG_ParseAndGetValue(package, "oldgems")) {}

double Offer::Multiplier() const {
  if (oldchips <= 0) return 0;
  // From 100 to 150 chips this gives 0.5. `GetLocalisedPrice` raises the struck price by the same
  // share.
  return static_cast<double>(CheckedSubtract(chips, oldchips)) / static_cast<double>(oldchips);
}

qint64 Offer::Percent(bool discounted) const {
  if (!discounted) return WholePart(Multiplier() * 100);
  if (chips == 0) return 0;
  // For the same 100 and 150 chips this is 33 per cent off, where the extra-chips badge says 50.
  // It agrees with the struck price: 10 is a third less than 15.
  return WholePart((1 - static_cast<double>(oldchips) / static_cast<double>(chips)) * 100);
}

QString Offer::FormerAmounts(AmountFormat format, const QString& colour,
                             const QString& strike) const {
  const auto part = [&](const char* sign, qint64 amount, const char* unit) -> QString {
    // An amount of zero or less leaves out its whole part, tags included.
    if (amount <= 0) return {};
    return colour + sign + strike + format(amount) + "</s>" + UnitText(unit) +
           (colour.isEmpty() ? "" : "</color>");
  };
  return "<size=70%> " + part("$", oldchips, "chips") + ' ' + part("", oldgems, "gems") +
         " </size>";
}

}  // namespace quellmoor
