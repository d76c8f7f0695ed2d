/*
 * Runs the widgets around the table: the waiting text, the marker that carries a payout to a seat,
 * the Lucky 7 bet areas and the gift panel. Start makes the card panel in development only, and
 * SendTestCards reads the input field found there, so it needs that panel.
 */
#include "table/table_ui_elements.h"

#include "core/game_manager.h"
#include "table/seats/player_controller.h"

namespace quellmoor {

void TableUIElements::Start() {
  if (!Game().IsDevelopment()) return;
  inputField_ = FindIn<ui::InputField>(Instantiate(cardTestPanel.get(), popupParent));
}

void TableUIElements::SendTestCards(const QString& request) {
  Network().EmitData(request, JsonValue::Object({{"cards", inputField_->Text()}}));
}

void TableUIElements::ShowWaitingText(const QString& text) {
  waitingText->SetText(text);
  waitingText->setVisible(true);
}

void TableUIElements::GameOverPotWinner(const PlayerController& seat, qint64 amount,
                                        const QString& msg) {
  // A message that names neither a side pot nor a main pot is labelled as a returned bet.
  const char* kind = msg.contains("sidepot")   ? "sidepot"
                     : msg.contains("mainpot") ? "mainpot"
                                               : "returnedpot";
  QQuickItem* marker = Instantiate(potMarkerTemplate.get(), popupParent);
  marker->setProperty("amount", Chips(amount));
  marker->setProperty("kind", GetLocalisedString(kind));
  SetWorldPosition(marker, WorldPosition(potGO));
  // Slow at first, so that it can be read before it reaches the stack.
  tween::Move(marker, WorldPosition(seat.playerChipsText), 2)
      .SetEase(QEasingCurve::InCubic)
      .OnComplete(marker, [marker] { Destroy(marker); });
}

QPointF TableUIElements::GetLucky7BetPosition(const QString& bet) const {
  // Must keep the order of betTransforms: "seven" is at 2 and so takes the third transform. An
  // unknown name gives -1 and throws before it can serve as an index.
  static const QStringList kAreas{"above", "below", "seven"};
  const qsizetype area = kAreas.indexOf(bet);
  if (area < 0) throw std::invalid_argument("no bet area " + bet.toStdString());
  return WorldPosition(At(betTransforms, area));
}

void TableUIElements::OpenGiftPanel() {
  if (giftsPanel) giftsPanel->setVisible(true);
}

void TableUIElements::CloseGiftPanel() {
  if (giftsPanel) giftsPanel->setVisible(false);
}

}  // namespace quellmoor
