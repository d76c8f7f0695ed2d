#include <ranges>

#include "platform/engine/guard.h"
#include "table/cards/hand_ranks.h"
#include "table/table_manager.h"

// A step that reads the server's records is guarded: whatever one of them holds, the other pots are
// paid and the gate opens again.
namespace quellmoor {
namespace {

constexpr double kBreathSeconds = 0.5;
constexpr double kRevealSeconds = 1;
constexpr double kPayoutSeconds = 2;
constexpr double kClosingSeconds = 2;
constexpr double kSecondsUntilReset = 3;

}  // namespace

void TableManager::GameOver(const ReplyEnvelope& reply) {
  Game().gameStates = GameStates::NOTPLAYING;
  HideActionPanels();
  for (QQuickItem* panel :
       {elements->raisePanel, turnHintGO, lucky7Panel, elements->allInParticleGO}) {
    panel->setVisible(false);
  }
  tween::Fade(felt->tableBlackBG, 0.3, 0.7);
  UpdateLocalPlayerMenuUI(true);
  ClearPotValuesofEachPlayer();

  if (IsTable(TableType::lucky7)) {
    elements->hint_lucky7->setVisible(false);
    Network().CanReadResponse_New(0);
  } else {
    PlayShowdown(reply);
  }
}

Routine TableManager::PlayShowdown(ReplyEnvelope reply) {
  co_await Seconds(kBreathSeconds);
  if (reply.success) {
    DebugLog("Winners : ", reply.response);
    // Nine seats make one main pot, eight side pots and a returned bet at most; each pot takes
    // seconds to pay, so a longer list would hold the table for as long as it runs.
    constexpr std::size_t kMostPots = 10;
    JsonList pots = ListOf(reply.response);
    if (pots.size() > kMostPots) pots.resize(kMostPots);
    DestroyAll(hintCards_);
    DisableAllSharedCard();
    DarkAllPlayersUIWithCards();

    if (!pots.empty()) co_await RevealCards(pots.front()["players"]);
    co_await NextFrame();
    for (const JsonValue& pot : std::views::reverse(pots)) co_await PayPot(pot);
    pendingReset_ = After(this, kSecondsUntilReset, [this] { ResetTableData(); });
  }
  co_await Seconds(kClosingSeconds);
  Network().CanReadResponse_New(0);
}

Routine TableManager::RevealCards(JsonValue entries) {
  for (const JsonValue& entry : entries) {
    const Ref seat = SeatOf(entry);
    if (!seat) continue;
    co_await Seconds(seat->player->isInGame ? kRevealSeconds / entries.Count() : 0);
    Guarded("a revealed hand", [&] {
      seat->DarkPlayerUI();
      seat->OpenCardsAtGameOver(entry["cards"]);
    });
  }
}

Routine TableManager::PayPot(JsonValue pot) {
  DarkAllPlayersUIWithCards();
  co_await Seconds(kBreathSeconds);

  Guarded("a pot's amount", [&] {
    const qint64 rest = CheckedSubtract(tablePot, LONG_ParseAndGetValue(pot, "pot"));
    CoinsAnimation(std::exchange(tablePot, rest), rest, elements->potText, true, true);
  });
  const JsonValue entries = pot["players"];
  for (const JsonValue& entry : entries) Guarded("a payout", [&] { PayPlayer(pot, entry); });
  co_await Seconds(kPayoutSeconds);
}

void TableManager::PayPlayer(const JsonValue& pot, const JsonValue& entry) {
  PlayerController* seat = SeatOf(entry);
  if (!seat) return;
  // First, because a record that says the hand is over greys the seat and ends its win effect.
  seat->UpdatePlayerDetails(entry);

  const QString kind = STRING_ParseAndGetValue(pot, "msg");
  if (kind == "returnpot") {
    return elements->GameOverPotWinner(*seat, LONG_ParseAndGetValue(pot, "pot"), kind);
  }
  if (kind == "mainpot") {
    elements->potGO->setVisible(false);
    DestroyAll(potChipsList_);
  }
  const qint64 prize = LONG_ParseAndGetValue(entry, "prize");
  if (prize <= 0) return;

  if (const auto rank = ParseHandRank(STRING_ParseAndGetValue(entry, "rank"))) {
    elements->winningHandGO->setVisible(true);
    ShowHandBanner(*rank, elements->winningHandGO, true);
  }
  seat->ShowWinEffect();
  elements->GameOverPotWinner(*seat, prize, kind);
  Sounds().Play("winner");
  ShowTableWinCards(entry["rankCards"], *seat);
}

void TableManager::ShowTableWinCards(const JsonValue& rankCards, PlayerController& seat) {
  if (rankCards.Count() == 0) return;
  DisableAllSharedCard();
  for (const JsonValue& code : rankCards) {
    seat.Winner(CardCode(code));
    HighlightFirst(sharedCards_, CardCode(code), true);
  }
}

void TableManager::DarkAllPlayersUIWithCards() {
  for (const auto& seat : playersList) seat->DarkPlayerUI();
}

void TableManager::DisableAllSharedCard() {
  for (const auto& card : sharedCards_) card->DarkColorCards();
}

}  // namespace quellmoor
