#include "table/table_manager.h"

namespace quellmoor {
namespace {

constexpr auto kNone = "null";

/// "Min 100": the caption, then the amount in short, in every language. Throws when the amount is
/// no number.
QString AmountLabel(const QString& caption, const QString& amount) {
  return caption + ' ' + CoinsFormat_Short(ParseLong(amount));
}

/// A choice that the prompt may leave out: without an amount its button cannot be tapped.
void OfferAmount(ui::Button& button, const QString& caption, const QString& amount) {
  const bool offered = amount != kNone;
  button.label->SetText(offered ? AmountLabel(caption, amount) : caption);
  button.SetInteractable(offered);
}

}  // namespace

void TableManager::BlackjackMoveturn(const ReplyEnvelope& reply) {
  const JsonValue prompt = reply.response["prompt"];
  _minCoins = STRING_ParseAndGetValue(prompt, "min_coins", kNone);
  _maxCoins = STRING_ParseAndGetValue(prompt, "max_coins", kNone);
  _repeatCoins = STRING_ParseAndGetValue(prompt, "repeat", kNone);
  _double = STRING_ParseAndGetValue(prompt, "double", kNone);
  _split = BOOL_ParseAndGetValue(prompt, "split");
  _stand = BOOL_ParseAndGetValue(prompt, "stand");
  _hit = BOOL_ParseAndGetValue(prompt, "hit");

  // Every amount is read before the screen changes, so that a prompt that cannot be shown leaves
  // the table as it was.
  if (_stand) {
    OfferAmount(*doubleBetBlackjackButton, "Double", _double);
  } else {
    const QString minimum = AmountLabel("Min", _minCoins);
    const QString maximum = AmountLabel("Max", _maxCoins);
    OfferAmount(*repeatBetBlackjackButton, "Repeat", _repeatCoins);
    minBetBlackjackButton->label->SetText(minimum);
    maxBetBlackjackButton->label->SetText(maximum);
  }
  HideActionPanels();
  beforeBetPanel->setVisible(!_stand);
  afterBetPanel->setVisible(_stand);
}

void TableManager::Bet_Blackjack(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  const JsonValue& stake = reply.response;
  if (PlayerController* seat = SeatOf(stake)) {
    seat->Bet_Blackjack(LONG_ParseAndGetValue(stake, "amount"),
                        LONG_ParseAndGetValue(stake, "chips"));
  }
}

void TableManager::Insurance_MoveTurn(const ReplyEnvelope& reply) {
  if (!reply.success) return AlertRefusal(reply);
  const PlayerController* seat = StartTurn(reply.response);
  if (!seat || !seat->player->isLocalPlayer) return;
  HideActionPanels();
  insurancePanel->setVisible(true);
}

void TableManager::DealDealerCards(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  elements->dealerBlackjackTotalText->SetText(
      STRING_ParseAndGetValue(reply.response, "totalCardValues"));
  DisplaySharedCard_Deal(reply.response["cards"]);
}

void TableManager::GameOver_Blackjack(const ReplyEnvelope& reply) {
  Game().gameStates = GameStates::NOTPLAYING;
  beforeBetPanel->setVisible(false);
  afterBetPanel->setVisible(false);
  const JsonValue& profile = reply.response;
  PlayerController* seat = SeatOf(profile);
  if (!seat) return;
  // The stack counts up to what the round paid, as after any bet.
  if (profile.Has("coins")) seat->UpdateCoins(LONG_ParseAndGetValue(profile, "coins"), false);
  seat->player->Update(profile);
}

void TableManager::HideBlackjackPanels() {
  beforeBetPanel->setVisible(false);
  afterBetPanel->setVisible(false);
  insurancePanel->setVisible(false);
}

void TableUIElements::SendBlackjackChoice(QQuickItem* panel, const QString& request,
                                          const JsonValue& data) {
  Network().EmitData(request, data);
  // A second tap would only be refused: the server answers with the next turn.
  panel->setVisible(false);
}

void TableUIElements::BetBlackjack_Min() {
  const TableManager& table = CurrentTable();
  SendBlackjackChoice(table.beforeBetPanel, "bet",
                      JsonValue::Object({{"amount", table._minCoins}}));
}

void TableUIElements::BetBlackjack_Max() {
  const TableManager& table = CurrentTable();
  SendBlackjackChoice(table.beforeBetPanel, "bet",
                      JsonValue::Object({{"amount", table._maxCoins}}));
}

void TableUIElements::BetBlackjack_Repeat() {
  SendBlackjackChoice(CurrentTable().beforeBetPanel, "repeat", JsonValue::Object());
}

void TableUIElements::StandBlackjack() {
  SendBlackjackChoice(CurrentTable().afterBetPanel, "stand", JsonValue::Object());
}

void TableUIElements::HitBlackjack() {
  SendBlackjackChoice(CurrentTable().afterBetPanel, "hit", JsonValue::Object());
}

void TableUIElements::DoubleBlackjack() {
  SendBlackjackChoice(CurrentTable().afterBetPanel, "double", JsonValue::Object());
}

void TableUIElements::SplitBlackjack() {
  SendBlackjackChoice(CurrentTable().afterBetPanel, "split", JsonValue::Object());
}

void TableUIElements::YesInsuranceBlackjack() {
  SendBlackjackChoice(CurrentTable().insurancePanel, "insurance",
                      JsonValue::Object({{"insurance", "yes"}}));
}

void TableUIElements::NoInsuranceBlackjack() {
  SendBlackjackChoice(CurrentTable().insurancePanel, "insurance",
                      JsonValue::Object({{"insurance", "no"}}));
}

}  // namespace quellmoor
