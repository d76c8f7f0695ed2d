/*
 * Shows the panels that match two sets of toggles and sends the request to host or to join. Both
 * requests read the same input field: hosting sends its text as `game_id`, joining as `code`.
 */
#include "lobby/tables/private_table_popup.h"

namespace quellmoor {

void PrivateTablePopup::Start() {
  hostTableToggle->SetOn(true);
  holdemToggle->SetOn(true);
  // The panels read the toggles, so both updates come after the defaults are set.
  UpdateHostAndJoinPanel();
  UpdateGameModesPanel();
}

void PrivateTablePopup::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") {
    Destroy(this);
  } else if (action == "host") {
    // A successful reply brings the table's code, which the main menu's `ResponseManager` keeps in
    // the registry.
    Network().EmitData("hostprivategame", JsonValue::Object({{"game_id", inputField->Text()}}));
  } else if (action == "join") {
    JoinPrivateTable();
  } else if (action == "hostjoin") {
    UpdateHostAndJoinPanel();
  } else if (action == "gamemodes") {
    UpdateGameModesPanel();
  }
}

void PrivateTablePopup::UpdateHostAndJoinPanel() {
  hostPanel->setVisible(hostTableToggle->isOn());
  joinPanel->setVisible(joinTableToggle->isOn());
}

void PrivateTablePopup::UpdateGameModesPanel() {
  ShowBalances(*mainChipsText, *mainGemText);
  for (const auto& [toggle, panel] :
       {std::pair{holdemToggle, holdem}, {sitngoToggle, sitngo}, {variationToggle, variation}}) {
    panel->setVisible(toggle->isOn());
    // Only the chosen game is initialised, and again at each update.
    if (toggle->isOn()) panel->Init();
  }
}

void PrivateTablePopup::JoinPrivateTable() {
  const QString code = inputField->Text();
  // Returns before the button is disabled, so an empty field does not use up the try.
  if (code.isEmpty()) return Popups().OpenGeneralMessage("Please enter some text!!!");
  joinButton->SetInteractable(false);  // one try for each opening of the popup
  Network().EmitData("enterprivategame", JsonValue::Object({{"code", code}}));
}

}  // namespace quellmoor
