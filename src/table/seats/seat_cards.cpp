/*
 * Keeps one seat's cards in localCardsList: they are dealt with code 0 and later opened, dimmed or
 * lit in place. Opening pairs codes with cards by position, so the order of the list decides which
 * card shows which code.
 */
#include "core/game_manager.h"
#include "table/seats/player_controller.h"

namespace quellmoor {

void PlayerController::AddCard(int code) {
  // No game deals more; a deal that says otherwise must not fill the table with cards.
  constexpr std::size_t kMostHoleCards = 7;
  if (localCardsList.size() >= kMostHoleCards) return;
  localCardsList.emplace_back(CardUI::Deal(Felt().cardTemplate, code, cardTransform));
}

void PlayerController::DistributeCards() {
  Sounds().Play("deal");
  AddCard(0);
  AddCard(0);
}

void PlayerController::SetCards(const JsonValue& cards) {
  // A seat without cards is dealt two first; otherwise there would be nothing for the codes to
  // open.
  if (localCardsList.empty()) DistributeCards();
  OpenCardsAtGameOver(cards);
}

// Walks codes and cards in step. Three codes against two cards open both and drop the third; one
// code leaves the second card as it was.
void PlayerController::OpenCardsAtGameOver(const JsonValue& cards) {
  auto card = localCardsList.begin();
  for (const JsonValue& code : cards) {
    if (card == localCardsList.end()) break;
    (*card++)->OpenCard(CardCode(code));
  }
}

void PlayerController::OpenCard_Tutorial(const std::vector<int>& cardArray) {
  for (std::size_t i = 0; i < std::min(cardArray.size(), localCardsList.size()); ++i) {
    localCardsList[i]->OpenCard(cardArray[i]);
  }
}

void PlayerController::DarkCards() {
  for (const auto& card : localCardsList) card->DarkColorCards();
}

void PlayerController::NormalCards() {
  for (const auto& card : localCardsList) card->NormalColorCards();
}

}  // namespace quellmoor
