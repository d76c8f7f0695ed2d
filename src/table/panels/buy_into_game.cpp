/*
 * Turns a slider position into a buy-in and asks the server for the seat. OpenPanel stores the
 * seat, the minimum and the step, so it has to run before the slider or the buttons are used. The
 * amount shown, the test of what the player can afford and the request all take their figure from
 * BuyIn and so agree. The panel stays up until the reply for its seat arrives.
 */
#include "table/panels/buy_into_game.h"

#include "table/table_manager.h"

namespace quellmoor {

void BuyIntoGame::OnEnable() { Listen(Game().OnSocketResponse, &BuyIntoGame::ResponseManager); }

void BuyIntoGame::OpenPanel(int seatIndex) {
  const TableManager& table = CurrentTable();
  seatIndex_ = seatIndex;
  minCoins_ = table.min_coins;
  step_ = IsTable(TableType::lucky7) ? table.buyin_coins_lucky7 : table.big_blind;

  const qint64 balance = ParseLong(LocalPlayer().mainchips);
  mainChipsText->SetText(Chips(balance));
  mainGemText->SetText(' ' + CoinsFormat_Short(ParseLong(LocalPlayer().gems)));
  minCoinsText->SetText(Chips(table.min_coins));
  maxCoinsText->SetText(Chips(table.max_coins));

  buyInSlider->SetRange(0, static_cast<double>(StepsUpTo(table.max_coins)));
  // Starts at the largest buy-in that both the player's balance and the table's maximum allow.
  buyInSlider->SetValue(static_cast<double>(StepsUpTo(std::min(balance, table.max_coins))));
  OnUdateBuyInCoinsSlider();
}

// Drops what does not fill a step: with a minimum of 100 and a step of 10, 455 chips give 35
// steps, which BuyIn turns back into 450. A step of 0 gives 0 and avoids the division.
qint64 BuyIntoGame::StepsUpTo(qint64 chips) const {
  return step_ == 0 ? 0 : CheckedDivide(CheckedSubtract(chips, minCoins_), step_);
}

qint64 BuyIntoGame::BuyIn() const {
  return CheckedAdd(minCoins_, CheckedMultiply(step_, WholePart(buyInSlider->value())));
}

void BuyIntoGame::OnUdateBuyInCoinsSlider() {
  Game().PlayVibration(VibrationType::PEEK);
  buyInCoinsText->SetText(Chips(BuyIn()));
  const bool affordable = ParseLong(LocalPlayer().mainchips) >= BuyIn();
  playBtn->setVisible(affordable);
  buyBtn->setVisible(!affordable);
}

void BuyIntoGame::PlaySoundOnSlide() { Sounds().Play("coins_slider"); }

void BuyIntoGame::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") {
    Destroy(this);
  } else if (action == "minus" || action == "plus") {
    buyInSlider->SetValue(buyInSlider->value() + (action == "plus" ? 1 : -1));
  } else if (action == "takeseat") {
    TakeSeat();
  } else if (action == "shop") {
    Popups().OpenShopPopup(true);
  }
}

void BuyIntoGame::TakeSeat() {
  // Keeps a second tap from sending the request again.
  playBtn->SetInteractable(false);
  Network().EmitData("takeseat", JsonValue::Object({{"seat", seatIndex_},
                                                    {"chipsinhand", QString::number(BuyIn())}}));
}

void BuyIntoGame::ResponseManager(const ReplyEnvelope& reply) {
  // A reply about another seat leaves the panel open.
  if (reply.event == "takeseat" && INT_ParseAndGetValue(reply.response, "where") == seatIndex_) {
    Destroy(this);
  }
}

}  // namespace quellmoor
