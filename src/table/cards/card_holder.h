#pragma once

#include "table/cards/card_ui.h"

namespace quellmoor {

/// One row of the hand-rankings chart.
class CardHolder : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_LIST(quellmoor::CardUI, cards)
  /// The value of the row's `CardTypeIndex`.
  SCENE_VALUE(int, handType)
  /// How many cards, from the left, make the hand.
  SCENE_VALUE(int, index)

  void OpenPanel() {
    for (int i = 0; i < index; ++i) cards[i]->HighlightCardForTutorial();
  }
  void RemoveAllGlow() { std::ranges::for_each(cards, &CardUI::RemoveGlow); }
  void DarkAllCards() { std::ranges::for_each(cards, &CardUI::DarkColorCards); }
  void NormalAllCards() { std::ranges::for_each(cards, &CardUI::NormalColorCards); }
};

}  // namespace quellmoor
