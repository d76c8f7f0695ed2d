#pragma once

#include "store/store_texts.h"

namespace quellmoor {

/// What a package gives, beside what it used to give.
struct Offer {
  explicit Offer(const JsonValue& package);

  /// The share by which the chips have grown; 0 without a former amount.
  double Multiplier() const;
  /// The badge's whole per cent: off the price when `discounted`, else extra chips.
  qint64 Percent(bool discounted) const;
  /// Markup for the former amounts, each in the tag `colour` (if any) and struck by `strike`.
  QString FormerAmounts(AmountFormat format, const QString& colour,
                        const QString& strike = "<color=white><s></color>") const;

  QString packageName;
  /// The key of its title.
  QString name;
  qint64 chips;
  qint64 gems;
  qint64 oldchips;
  qint64 oldgems;
};

}  // namespace quellmoor
