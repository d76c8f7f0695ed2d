/*
 * Turns taps on the table's buttons into requests to the server. The fixed raises go through
 * `Act`, which adds the sound to `Send`; the slider's raise runs its own checks and calls `Send`
 * directly. Amounts come from the `TableManager`: its pot, the minimum of its raise range, or the
 * amount kept for the slider.
 */
#include "table/network_controller.h"
#include "table/table_manager.h"

namespace quellmoor {
namespace {

// The amount travels as text: 1500 becomes "1500" under the key "raise".
JsonValue RaiseOf(qint64 amount) { return JsonValue::Object({{"raise", QString::number(amount)}}); }

}  // namespace

void NetworkController::Act(const QString& request, const JsonValue& data) {
  Sounds().Play();
  Send(request, data);
}

void NetworkController::Send(const QString& request, const JsonValue& data) {
  // Switched off before the request goes out, so that a second tap does not send another action
  // for the same turn. Nothing in `Send` switches them on again.
  AllActionButtonsState(false);
  Network().EmitData(request, data);
  tableManager_->elements->raisePanel->setVisible(false);
}

void NetworkController::Click_Me_Raise() {
  const TableManager& table = *tableManager_;
  // Counts big blinds, not chips. `FirstStep` is itself 0 when the big blind is 0 or less, which
  // is why step 0 needs its own test below.
  const qint64 step = WholePart(table.elements->raiseSlider->value());
  // With nothing to send the buttons stay live, or the player could only wait for the time-out.
  if (step == 0 || step < table.raiseRange.FirstStep()) return;
  if (!table.elements->raisePanel->isVisible()) return;
  Send(table.allInOnRaiseSlider ? "all_in" : "raise", RaiseOf(table.raiseSliderAmount));
}

void NetworkController::Click_Me_FullTablePot() { Act("raise", RaiseOf(tableManager_->tablePot)); }

void NetworkController::Click_Me_HalfTablePot() {
  // Whole-number division drops the odd half: a pot of 125 raises by 62.
  Act("raise", RaiseOf(tableManager_->tablePot / 2));
}

void NetworkController::Click_Me_ThreeTimeBet() {
  // Triples the least allowed raise: a minimum of 200 sends 600.
  Act("raise", RaiseOf(CheckedMultiply(3, tableManager_->raiseRange.min)));
}

void NetworkController::Click_Me_Ready() { Network().EmitData("ready"); }

void NetworkController::Click_Me_OpenInAppData() {
  Sounds().Play();
  Popups().OpenShopPopup(true);
}

void NetworkController::AllActionButtonsState(bool on) {
  const TableManager& table = *tableManager_;
  for (ui::Button* button : {table.foldButton, table.checkButton, table.callButton,
                             table.raiseButton, table.all_inButton}) {
    button->SetInteractable(on);
  }
  table.elements->raiseSlider->SetInteractable(on);
}

void NetworkController::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "dealertip") Tip_Dealer();
}

void NetworkController::Tip_Dealer() {
  const TableManager& table = *tableManager_;
  // A balance equal to the small blind is enough. The request itself names no amount.
  if (ParseLong(LocalPlayer().mainchips) < table.small_blind) {
    return Popups().OpenGeneralMessage(GetLocalisedString("insufficient_chips"));
  }
  Network().EmitData("dealertip", JsonValue::Object({}));
}

}  // namespace quellmoor
