/*
 * Translates the server's hand names into ranks, and ranks into display texts and banners. The
 * number of the rank links them: it is the enum value, and it ends both the text key and the
 * banner's name.
 */
#include "table/cards/hand_ranks.h"

#include <QStringList>

#include "core/texts.h"
#include "platform/engine/objects.h"

namespace quellmoor {

std::optional<CardTypeIndex> ParseHandRank(const QString& name) {
  // The order must match `CardTypeIndex`, because the position is cast to it: "flush" is at 5.
  // Matching is exact, including case.
  static const QStringList kNames{"highcard",      "onepair",   "twopair",   "threeofakind",
                                  "straight",      "flush",     "fullhouse", "fourofakind",
                                  "straightflush", "royalflush"};
  const qsizetype index = kNames.indexOf(name);
  return index < 0 ? std::nullopt : std::optional(static_cast<CardTypeIndex>(index));
}

QString GetHandTypeText(const QString& name) {
  const auto rank = ParseHandRank(name);
  return rank ? GetLocalisedString("hand_rank_" + QString::number(static_cast<int>(*rank))) : "NA";
}

void ShowHandBanner(CardTypeIndex rank, QQuickItem* parent, bool big) {
  // Cleared first, so that an earlier banner does not stay beneath the new one.
  DestroyChildren(parent);
  QQuickItem* banner =
      InstantiateItem("RankText/Rank_" + QString::number(static_cast<int>(rank)), parent);
  SetLocalPosition(banner, {});
  if (!big) return;
  banner->setScale(2);
  // Needs a banner with at least one child; `first()` must not be called on an empty list.
  banner->childItems().first()->setVisible(true);
}

}  // namespace quellmoor
