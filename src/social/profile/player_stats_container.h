#pragma once

#include "platform/net/json_value.h"
#include "platform/ui/widgets.h"
#include "table/cards/card_ui.h"

namespace quellmoor {

/// One game's statistics on a profile.
class PlayerStatsContainer : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class Kind { Poker, Lucky7, Blackjack };
  Q_ENUM(Kind)

  SCENE_VALUE(Kind, kind, Kind::Poker)
  SCENE_FIELD(quellmoor::ui::Label, handsPlayedText)
  SCENE_FIELD(quellmoor::ui::Label, biggestPotWonText)
  SCENE_FIELD(quellmoor::ui::Slider, winningSlider)
  SCENE_FIELD(quellmoor::ui::Label, winningPerctText)
  SCENE_LIST(quellmoor::CardUI, winningCardImage)
  SCENE_FIELD(QQuickItem, noGamesPlayedGO)
  SCENE_FIELD(QQuickItem, gamesPlayedGO)
  SCENE_FIELD(quellmoor::ui::Label, bestWinningHand)

  /// From a game's record of the "viewProfile" reply; a missing number reads as 0.
  void Fill(const JsonValue& stats);

 private:
  void FillWinRate(qint64 games, qint64 wins);
  void FillBestHand(const JsonValue& stats);
};

}  // namespace quellmoor
