/*
 * Takes the replies of a Lucky 7 round, from the countdown through the bets to the throw, and
 * passes them to the board. A bet or a refused throw lets the next reply in from here. A throw
 * that goes ahead leaves that to the board, which does it once the result is due, so no later
 * reply overtakes the rolling dice.
 */
#include "table/table_manager.h"

namespace quellmoor {

void TableManager::Lucky_7_CountdownTimer(const ReplyEnvelope& reply) {
  if (!reply.success) return AlertRefusal(reply);
  // Only seat -1 means the countdown to betting; any other just clears the start text.
  if (INT_ParseAndGetValue(reply.response, "seat") != -1) {
    return elements->gameStartText->SetText({});
  }
  Lucky7Board& board = *lucky7Board;
  board.betting_timer_lucky7 = DOUBLE_ParseAndGetValue(reply.response, "sec");
  turnHintGO->setPosition({0, 120});
  // Makes the board word its timer as the time until betting starts.
  board.isLucky7BettingStart = false;
  elements->hint_lucky7->setVisible(true);
  board.ClearAreas();
}

void TableManager::BettingTimer_Lucky_7(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  Lucky7Board& board = *lucky7Board;
  Sounds().Play("turn");
  board.betting_timer_lucky7 = DOUBLE_ParseAndGetValue(reply.response, "countdown");
  board.isLucky7BettingStart = true;
  elements->hint_lucky7->setVisible(true);
  board.Update_LuckySevenSlider(true);
  lucky7Panel->setVisible(LocalPlayer().isInGame);
  board.ShowBettingOpened();
  board.luckySevenSliderGO->setVisible(true);
}

void TableManager::Bet_Lucky_7(const ReplyEnvelope& reply) {
  // Done first, so that a refused bet does not hold up the replies behind it.
  Network().CanReadResponse_New(0);
  if (!reply.success) return;
  Lucky7Board& board = *lucky7Board;
  const JsonValue& response = reply.response;
  const QString area = STRING_ParseAndGetValue(response, "bet");
  const qint64 unit = buyin_coins_lucky7;
  const qint64 amount = LONG_ParseAndGetValue(response, "amount");
  // At a unit of 100 a bet of 350 throws 3 chips, up to the limit per bet. A unit of 0 throws
  // none, which also avoids the division.
  const qint64 thrown = unit == 0 ? 0 : std::min<qint64>(amount / unit, Lucky7Board::kChipsPerBet);
  PlayerController* seat = SeatOf(response);
  if (seat) {
    for (qint64 i = 0; i < thrown; ++i) {
      // `at` throws for an area the board does not know, before a chip is made for it.
      board.lucky7BettingObjs.at(area).push_back(seat->Lucky7ChipMovement(area));
    }
  }
  board.ShowTotals(response["pot"]);

  const QString coins = STRING_ParseAndGetValue(response, "coins");
  if (seat) {
    seat->player->coins = coins;
    seat->UpdatePlayerDetails();
  }
  if (!Game().IsLocalPlayer(STRING_ParseAndGetValue(response, "uid"))) return;
  LocalPlayer().coins = coins;
  // What is left no longer covers one unit, so there is nothing to choose on the slider.
  if (ParseLong(coins) < unit) {
    board.luckySevenSliderGO->setVisible(false);
  } else {
    board.Update_LuckySevenSlider(true);
  }
}

void TableManager::Dice_Roll_Lucky_7(const ReplyEnvelope& reply) {
  Lucky7Board& board = *lucky7Board;
  const JsonValue& response = reply.response;
  board.winners_Lucky7 = response["winners"];
  board.diceNumbers = {INT_ParseAndGetValue(response, "dice1"),
                       INT_ParseAndGetValue(response, "dice2")};
  if (!reply.success) {
    Network().CanReadResponse_New(0);
    return;
  }
  for (const int die : board.diceNumbers) {
    // Thrown before anything moves, so that the table goes straight on with the next reply.
    if (die < 1 || die > 6) throw std::out_of_range("a die shows " + std::to_string(die));
  }
  board.ThrowDice();
}

}  // namespace quellmoor
