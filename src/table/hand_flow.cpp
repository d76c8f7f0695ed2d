/*
 * Carries a hand from its first reply to its last action. A handler finds the seat a reply speaks
 * of, passes the action to it, and then brings the local player's prompt, the toggles and the pot
 * into line. `tablePot` is set from the replies and `previousTablePot_` holds the total that the
 * next count starts from. Bet chips lie with the seats until cards go to the board, when they are
 * gathered in the pot.
 */
#include "table/cards/hand_ranks.h"
#include "table/table_manager.h"

namespace quellmoor {
namespace {

/// The seat number of a deal that goes to the board.
constexpr int kBoard = -1;
constexpr double kFullStrength = 100;
constexpr double kStrengthSeconds = 0.5;

}  // namespace

void TableManager::StartGame(const ReplyEnvelope& reply) {
  Game().gameStates = GameStates::PLAYING;
  // A reset still waiting from the last hand would otherwise fire in the middle of this one.
  pendingReset_.Cancel();
  if (!IsTable(TableType::lucky7)) Sounds().Play("shuffle");
  if (!reply.success) return AlertRefusal(reply);

  // A player who came in after the showdown has seen no end of the last hand.
  const auto holdsCards = [](const auto& seat) { return !seat->localCardsList.empty(); };
  if (!sharedCards_.empty() || std::ranges::any_of(playersList, holdsCards)) ClearHand();

  const JsonValue room = reply.response["room"];
  // Both totals start equal, so the first count begins at what is already in the pot and not at
  // the last hand's total.
  tablePot = previousTablePot_ = LONG_ParseAndGetValue(room, "pot");
  elements->gameStartText->SetText({});
  tableDetails->UpdateGameID(STRING_ParseAndGetValue(room, "gameId"));
  if (IsTable(TableType::sitandgo)) {
    ShowCurrentBlinds(LONG_ParseAndGetValue(reply.response, "current_big_blind"));
  } else if (IsTable(TableType::variation)) {
    // Kept for `SetCardBar`, which turns the strength round for one of the variations.
    tableNameType = STRING_ParseAndGetValue(room, "selected_variation");
  } else if (IsTable(TableType::blackjack)) {
    HideActionPanels();
  }
  SeatPlayersOfHand(room);
  SwitchOffToggles();
  ShowCheckToggle();
}

// An all-in-or-fold table offers no check, so the toggle is not brought up there.
void TableManager::ShowCheckToggle() {
  if (!IsTable(TableType::allinorfold)) checkToggle->setVisible(true);
}

// A gamer without a seat here is skipped. One who is not in the hand still gets the new details,
// but neither the fresh look nor the pre-actions.
void TableManager::SeatPlayersOfHand(const JsonValue& room) {
  for (const JsonValue& gamer : room["gamers"]) {
    PlayerController* seat = SeatOf(gamer);
    if (!seat) continue;
    seat->UpdatePlayerDetails(gamer, STRING_ParseAndGetValue(room, "dealer_seat"),
                              room["user_ontable_chips"]);
    if (!seat->player->isInGame) continue;
    seat->NormalPlayerUI();
    if (seat->player->isLocalPlayer) ShowPreActions();
  }
}

void TableManager::ShowCurrentBlinds(qint64 bigBlind) {
  currentBlindText->SetText(GetLocalisedString("current_blind") + ' ' + BlindsText(bigBlind));
  elements->blindsOnTableText->SetText(BlindsText(bigBlind));
}

// Each row pairs a seat number with card codes: [3, [a, b]] gives two cards to seat 3, and [-1,
// [a, b, c]] lays three on the board. A number that no seat has is passed over.
void TableManager::DealCards(const ReplyEnvelope& reply) {
  if (!reply.success) return AlertRefusal(reply);
  const JsonValue deals = reply.response["deals"];
  for (const JsonValue& row : deals) {
    const int seatNumber = ParseInt(TextForm(row.At(0)));
    if (seatNumber == kBoard) {
      DisplaySharedCard_Deal(row.At(1));
    } else if (PlayerController* seat = FindPlayerFromSeatPosition(seatNumber)) {
      DestroyAll(hintCards_);
      for (const JsonValue& code : row.At(1)) seat->AddCard(CardCode(code));
    }
  }
  if (deals.Count() > 0) Sounds().Play("deal");
  ShowCheckToggle();
}

void TableManager::DisplaySharedCard_Deal(const JsonValue& codes) {
  Sounds().Play("deal_collect");
  // The bet chips must be taken over from the seats before the seats are cleared at the end of
  // this method.
  UpdateLocalPlayerMenuUI(true);
  for (const JsonValue& code : codes) {
    // A code of 0 lays no card.
    if (CardCode(code) != 0) AddSharedCard(CardCode(code));
  }
  ClearPotValuesofEachPlayer();
}

void TableManager::AddSharedCard(int code) {
  constexpr std::size_t kBoardSize = 5;
  // At blackjack the row is the dealer's hand, which takes every card drawn. No dealer draws more
  // than a dozen, and that many still show each corner; a reply that says otherwise must not fill
  // the table with cards.
  constexpr std::size_t kMostDealerCards = 12;
  const std::size_t room = IsTable(TableType::blackjack) ? kMostDealerCards : kBoardSize;
  // A card beyond the limit is dropped without a word: the sixth on an ordinary board, the
  // thirteenth at blackjack.
  if (sharedCards_.size() >= room) return;
  // The hint stands in the same row as the board cards, so it goes before a new card joins them.
  DestroyAll(hintCards_);
  sharedCards_.emplace_back(CardUI::Deal(felt->cardTemplate, code, felt->sharedCardParent));
}

void TableManager::SeeCards(const ReplyEnvelope& reply) {
  if (!reply.success) return AlertRefusal(reply);
  if (PlayerController* seat = SeatOf(reply.response)) seat->SetCards(reply.response["cards"]);
}

// Strength is shown for the local player alone. The old hint is removed even when no cards are
// needed any more, so a finished hand leaves none behind.
void TableManager::CardBar(const ReplyEnvelope& reply) {
  if (!reply.success) return AlertRefusal(reply);
  const JsonValue& strength = reply.response;
  const PlayerController* seat = SeatOf(strength);
  if (!seat || !seat->player->isLocalPlayer) return;

  GlowBestHand(*seat, strength["user_cards"]);
  SetCardBar(FLOAT_ParseAndGetValue(strength, "bar"),
             STRING_ParseAndGetValue(strength, "card_status"));
  DestroyAll(hintCards_);
  if (const JsonValue needed = strength["need_cards"]; needed.Count() > 0) {
    hintCards_
        .emplace_back(Instantiate<CardUI>(elements->hintCardTemplate.get(), felt->sharedCardParent))
        ->OpenPossibleCard(needed);
  }
}

// A code may lie in the hand or on the board, so both are searched, each after its old glow is
// taken off. With no codes the present glow stays.
void TableManager::GlowBestHand(const PlayerController& seat, const JsonValue& codes) {
  if (codes.Count() == 0) return;
  for (const CardList& cards : {seat.localCardsList, sharedCards_}) {
    for (const auto& card : cards) card->RemoveGlow();
    for (const JsonValue& code : codes) HighlightFirst(cards, CardCode(code), false);
  }
}

void TableManager::SetCardBar(double bar, const QString& handName) {
  double target = std::min(bar, kFullStrength);
  // At "lowhands" a weak hand is a good one: a bar of 30 shows as 70. The cut to 100 comes first,
  // so a bar of 120 gives 0 and not -20.
  if (IsTable(TableType::variation) && tableNameType == "lowhands") target = kFullStrength - target;
  tween::Number(elements->cardStrengthSlider, "value", target, kStrengthSeconds);
  tween::ShakeScale(elements->cardStrengthSlider, 0.2, kStrengthSeconds);

  // A name that yields no rank makes `value()` throw, which leaves the banner, the strength panel
  // and the percentage as they were.
  const CardTypeIndex rank = ParseHandRank(handName).value();
  ShowHandBanner(rank, elements->handTypeText, false);
  elements->strengthBar->AssignHandBarPanel(static_cast<int>(rank));

  ui::Label* text = elements->cardStrengthText;
  const auto show = [text](double percent) {
    text->setVisible(true);
    text->SetText(QString::number(WholePart(percent)) + '%');
  };
  // The label counts in whole percents, so a strength of 66.7 ends at 66%.
  tween::Value(text, 0, std::trunc(target), kStrengthSeconds, show, "count");
}

PlayerController* TableManager::StartTurn(const JsonValue& response) {
  PlayerController* seat = SeatOf(response);
  if (!seat) return nullptr;
  // The reply tells the time left, while the timer wants the time used: with 15 of 20 seconds left
  // it starts at 5. A player who comes back in mid-turn thus sees the true remainder.
  const double used = turn_countdown - FLOAT_ParseAndGetValue(response, "countdown");
  seat->StartTimerUI(used, turn_countdown);
  if (seat->player->isLocalPlayer) Game().PlayVibration(VibrationType::NORMAL);
  return seat;
}

void TableManager::MoveTurn(const ReplyEnvelope& reply) {
  if (!reply.success) return AlertRefusal(reply);
  PlayerController* seat = StartTurn(reply.response);
  // For another player's turn the running timer is all there is to show.
  if (!seat || !seat->player->isLocalPlayer) return;
  seat->youBadgeGO->setVisible(false);
  IsTable(TableType::blackjack) ? BlackjackMoveturn(reply)
                                : UpdatePromptOnTurn(reply.response["prompt"]);
}

// As with the other actions below, a refusal is dropped without a message, and so is an action of
// a player who has no seat here.
void TableManager::Fold(const ReplyEnvelope& reply) {
  PlayerController* seat = SeatOf(reply.response);
  if (!reply.success || !seat) return;
  seat->Fold();
  if (seat->player->isLocalPlayer) {
    UpdatePromptOnTurn(reply.response["prompt"]);
    HideActionPanels();
    elements->ShowWaitingText(GetLocalisedString("wait_for_next_hand"));
  }
  UpdateLocalPlayerMenuUI(false);
}

void TableManager::Check(const ReplyEnvelope& reply) {
  PlayerController* seat = SeatOf(reply.response);
  if (!reply.success || !seat) return;
  seat->Check();
  if (!seat->player->isLocalPlayer) return;
  UpdatePromptOnTurn(reply.response["prompt"]);
  UpdateLocalPlayerMenuUI(false);
}

void TableManager::Call(const ReplyEnvelope& reply) {
  const JsonValue& action = reply.response;
  PlayerController* seat = SeatOf(action);
  if (!reply.success || !seat) return;
  // Set before `UpdateLocalPlayerMenuUI`, which reads it.
  tablePot = LONG_ParseAndGetValue(action, "pot");
  seat->Call(LONG_ParseAndGetValue(action, "call"), LONG_ParseAndGetValue(action, "chips"));
  if (seat->player->isLocalPlayer) UpdatePromptOnTurn(action["prompt"]);
  UpdateLocalPlayerMenuUI(false);
  // Let go whoever called: a check chosen in advance does not outlast a bet.
  checkToggle->SetOn(false);
}

void TableManager::Raise(const ReplyEnvelope& reply) {
  const JsonValue& action = reply.response;
  PlayerController* seat = SeatOf(action);
  if (!reply.success || !seat) return;
  tablePot = LONG_ParseAndGetValue(action, "pot");
  seat->Raise(LONG_ParseAndGetValue(action, "current_chips"),
              LONG_ParseAndGetValue(action, "chips"));
  if (seat->player->isLocalPlayer) {
    UpdatePromptOnTurn(action["prompt"]);
    UpdateLocalPlayerMenuUI(false);
  }
  checkToggle->SetOn(false);
}

void TableManager::AllIn(const ReplyEnvelope& reply) {
  const JsonValue& action = reply.response;
  PlayerController* seat = SeatOf(action);
  if (!reply.success || !seat) return;
  seat->All_In(LONG_ParseAndGetValue(action, "raise"), LONG_ParseAndGetValue(action, "chips"));
  tablePot = LONG_ParseAndGetValue(action, "pot");
  if (seat->player->isLocalPlayer) {
    UpdatePromptOnTurn(action["prompt"]);
    UpdateLocalPlayerMenuUI(false);
    elements->allInParticleGO->setVisible(true);
  }
  checkToggle->SetOn(false);
}

// With `move` the pot counts up and the bets are gathered, which happens when cards go to the
// board. Without it only the total to count from is brought up to date. An empty pot blanks the
// text and ends the matter either way.
void TableManager::UpdateLocalPlayerMenuUI(bool move) {
  elements->raiseTextOnPanel->setVisible(false);
  if (tablePot <= 0) return elements->potText->SetText({});

  const qint64 shown = std::exchange(previousTablePot_, tablePot);
  if (!move) return;
  elements->potGO->setVisible(true);
  CoinsAnimation(shown, tablePot, elements->potText, true, true);
  // This must come first, because it fills the list that is then sent to the pot.
  CollectBetChips();
  felt->GatherInPot(potChipsList_);
}

// Hands the chips over from the seats to the table. They are copied before a seat's list is
// cleared, and cleared so that the next round does not gather them again.
void TableManager::CollectBetChips() {
  for (const auto& seat : playersList) {
    std::ranges::copy(seat->potHandler->potChipsList, std::back_inserter(potChipsList_));
    seat->potHandler->ClearList();
  }
}

void TableManager::ClearPotValuesofEachPlayer() {
  for (const auto& seat : playersList) seat->ClearDataAfterCardsDealt();
}

}  // namespace quellmoor
