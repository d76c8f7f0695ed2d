#include "table/table_manager.h"

namespace quellmoor {
namespace {

constexpr auto kNone = "null";
/// Seconds in which a second tap on the choices is the first one again: a finger that bounced, or
/// a tap repeated before the first was answered.
constexpr double kRepeatedTapSeconds = 0.5;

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
  lastChoiceAt_ = kNoChoice;
}

void TableManager::Bet_Blackjack(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  const JsonValue& stake = reply.response;
  PlayerController* seat = SeatOf(stake);
  if (!seat) return;
  seat->Bet_Blackjack(LONG_ParseAndGetValue(stake, "amount"),
                      LONG_ParseAndGetValue(stake, "chips"));
  // The server has taken the local player's choice; the next turn asks again.
  if (seat->player->isLocalPlayer) HideBlackjackPanels();
}

void TableManager::Insurance_MoveTurn(const ReplyEnvelope& reply) {
  if (!reply.success) return AlertRefusal(reply);
  const PlayerController* seat = StartTurn(reply.response);
  if (!seat || !seat->player->isLocalPlayer) return;
  HideActionPanels();
  insurancePanel->setVisible(true);
  lastChoiceAt_ = kNoChoice;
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

bool TableManager::IsNewBlackjackChoice() {
  const double now = Clock::instance().RealTime();
  if (!HasReached(now, lastChoiceAt_ + kRepeatedTapSeconds)) return false;
  lastChoiceAt_ = now;
  return true;
}

void TableUIElements::SendBlackjackChoice(const QString& request, const JsonValue& data) {
  // The choices stay on screen, so that one that the server refuses can be made again.
  if (CurrentTable().IsNewBlackjackChoice()) Network().EmitData(request, data);
}

void TableUIElements::BetBlackjack_Min() {
  SendBlackjackChoice("bet", JsonValue::Object({{"amount", CurrentTable()._minCoins}}));
}

void TableUIElements::BetBlackjack_Max() {
  SendBlackjackChoice("bet", JsonValue::Object({{"amount", CurrentTable()._maxCoins}}));
}

void TableUIElements::BetBlackjack_Repeat() { SendBlackjackChoice("repeat", JsonValue::Object()); }

void TableUIElements::StandBlackjack() { SendBlackjackChoice("stand", JsonValue::Object()); }

void TableUIElements::HitBlackjack() { SendBlackjackChoice("hit", JsonValue::Object()); }

void TableUIElements::DoubleBlackjack() { SendBlackjackChoice("double", JsonValue::Object()); }

void TableUIElements::SplitBlackjack() { SendBlackjackChoice("split", JsonValue::Object()); }

void TableUIElements::YesInsuranceBlackjack() {
  SendBlackjackChoice("insurance", JsonValue::Object({{"insurance", "yes"}}));
}

void TableUIElements::NoInsuranceBlackjack() {
  SendBlackjackChoice("insurance", JsonValue::Object({{"insurance", "no"}}));
}

}  // namespace quellmoor
