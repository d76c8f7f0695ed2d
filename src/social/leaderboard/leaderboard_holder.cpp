/*
 * Fills one leaderboard place from a server entry and opens that player's profile on request.
 * UpdateUI builds a Player from the entry, writes the labels and asks the registry for the
 * picture. OpenProfile hands that same record to the popup, so no popup opens before the first
 * update.
 */
#include "social/leaderboard/leaderboard_holder.h"

#include "core/game_manager.h"

namespace quellmoor {
namespace {

constexpr int kFixedPlaces = 3;
// 998 still prints as a number; 999, the rank that BuildBoard gives the local player's added row,
// prints as "999+".
constexpr int kLastCountedRank = 998;

}  // namespace

QString RankText(int rank) {
  return rank > kLastCountedRank ? QStringLiteral("999+") : QString::number(rank);
}

void LeaderboardHolder::UpdateUI(const JsonValue& entry, const QStringList& remRankersSprite,
                                 Constants::LeaderboardType type) {
  // A fresh record each time: a row of the list shows another player after every scroll.
  player_ = std::make_shared<Player>();
  player_->Update(entry);
  nameText->SetText(player_->name);
  resultText->SetText(type == Constants::LeaderboardType::exp
                          ? CoinsFormat_Short(LONG_ParseAndGetValue(entry, "exp"))
                          : Chips(LONG_ParseAndGetValue(entry, "coins")));
  const int rank = INT_ParseAndGetValue(entry, "rank");
  if (rank <= kFixedPlaces) {
    rankText->SetText({});
    if (youGO) youGO->setVisible(player_->isLocalPlayer);
  } else {
    if (bgImage) {
      bgImage->SetSprite(remRankersSprite.value(player_->uid == Game().GetLocalPlayerID() ? 1 : 0));
    }
    rankText->SetText(RankText(rank));
  }
  // Set before the request so that the placeholder cannot overwrite the player's own picture.
  profileImage->SetSprite("Icons/nobody");
  Registry().GetProfileSprite(player_, profileImage, true);
}

void LeaderboardHolder::OpenProfile() {
  Sounds().Play();
  if (player_) Popups().OpenProfilePopup(player_, true);
}

}  // namespace quellmoor
