/*
 * Shows one game's record as texts, a win rate slider and, for poker, the best hand as cards. Fill
 * writes the shared counters first and then branches on kind, so the scene must have set kind
 * before the call. Lucky7 deals with its zero cases itself and returns early.
 */
#include "social/profile/player_stats_container.h"

#include "core/game_manager.h"

namespace quellmoor {
namespace {

constexpr double kBarSeconds = 0.5;

}  // namespace

void PlayerStatsContainer::Fill(const JsonValue& stats) {
  const qint64 games = LONG_ParseAndGetValue(stats, "totalgames");
  const qint64 wins = LONG_ParseAndGetValue(stats, "totalgameswin");
  handsPlayedText->SetText(QString::number(games));
  biggestPotWonText->SetText(Chips(LONG_ParseAndGetValue(stats, "biggestwinningpot")));

  if (kind == Kind::Lucky7) {
    if (games <= 0) {
      bestWinningHand->SetText("-");
      winningPerctText->SetText("-");
    } else if (wins <= 0) {
      bestWinningHand->SetText("-");
      winningPerctText->SetText("0%");
    } else {
      FillWinRate(games, wins);
      // For Lucky7 this label carries the number of wins, not a hand.
      bestWinningHand->SetText(QString::number(wins));
    }
    return;
  }
  FillWinRate(games, wins);
  if (kind == Kind::Blackjack) {
    bestWinningHand->SetText(STRING_ParseAndGetValue(stats, "blackjack", "-"));
  } else {
    FillBestHand(stats);
  }
}

void PlayerStatsContainer::FillWinRate(qint64 games, qint64 wins) {
  if (games <= 0) {
    winningPerctText->SetText("-");
  } else if (wins <= 0) {
    winningPerctText->SetText("0%");
  } else {
    // 10 wins in 30 games give 33.33: the text reads "33%" while the slider runs to the unrounded
    // value. Without the casts the integer division would give 0.
    const double percent = static_cast<double>(wins) / static_cast<double>(games) * 100;
    winningPerctText->SetText(QString::number(percent, 'f', 0) + '%');
    winningSlider->SetRange(0, 100);
    tween::Number(winningSlider, "value", percent, kBarSeconds);
  }
}

void PlayerStatsContainer::FillBestHand(const JsonValue& stats) {
  // The cards come as JSON inside a text value, hence the second parse. An absent value, malformed
  // text and an empty array all end in the no-games view.
  const JsonValue* text = stats.Find("best_card");
  JsonValue cards;
  if (text && text->kind() == JsonValue::Kind::Text) {
    try {
      cards = JsonValue::Parse(text->Text().toUtf8());
    } catch (const JsonError&) {
      cards = {};
    }
  }
  if (!cards.IsArray() || cards.Count() == 0) {
    for (CardUI* card : winningCardImage) card->setVisible(false);
    gamesPlayedGO->setVisible(false);
    noGamesPlayedGO->setVisible(true);
    return;
  }
  for (int i = 0; i < std::min<int>(cards.Count(), winningCardImage.size()); ++i) {
    winningCardImage[i]->OpenCard(cards.At(i).Print().toInt());
    winningCardImage[i]->setVisible(true);
  }
  gamesPlayedGO->setVisible(true);
  noGamesPlayedGO->setVisible(false);
  bestWinningHand->SetTextKey(STRING_ParseAndGetValue(stats, "best_card_rank"));
}

}  // namespace quellmoor
