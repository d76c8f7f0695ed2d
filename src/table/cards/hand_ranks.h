#pragma once

#include <QString>

#include <optional>

class QQuickItem;

namespace quellmoor {

/// The poker hands, weakest first, under the names that the server sends.
enum class CardTypeIndex {
  highcard,
  onepair,
  twopair,
  threeofakind,
  straight,
  flush,
  fullhouse,
  fourofakind,
  straightflush,
  royalflush,
};

std::optional<CardTypeIndex> ParseHandRank(const QString& name);

/// The display name of a rank's name; "NA" for anything else.
QString GetHandTypeText(const QString& name);

/// Replaces what `parent` holds by the banner of `rank`.
void ShowHandBanner(CardTypeIndex rank, QQuickItem* parent, bool big);

}  // namespace quellmoor
