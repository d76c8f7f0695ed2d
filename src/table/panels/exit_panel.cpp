/*
 * Carries out the table menu's actions, each picked by a string. Standing up, leaving and
 * switching tables are requests to the server, the last two under a loading overlay, while "exit"
 * loads the main menu without asking. Open sets the buttons from the table's current state before
 * each showing.
 */
#include "table/panels/exit_panel.h"

#include "table/table_manager.h"

namespace quellmoor {

void ExitPanel::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "open") {
    Open();
  } else if (action == "close") {
    Hide();
  } else if (action == "info") {
    IsTable(TableType::lucky7) ? Popups().OpenLucky7InfoPopup(true)
                               : Popups().OpenTableInfoPopup(true);
  } else if (action == "report") {
    Popups().OpenSupportPopup();
  } else if (action == "unseat") {
    Hide();
    CurrentTable().unseatTableBool = true;
    Network().EmitData("unseat");
  } else if (action == "leave") {
    // Both leaving and switching set this flag, so neither inherits the value of an earlier
    // choice.
    Network().isSwitching = false;
    AskToLeave("leave", JsonValue::Object());
  } else if (action == "newtable") {
    Network().isSwitching = true;
    AskToLeave("switchtable",
               JsonValue::Object({{"cardbar", Game().GetHandStrengthStatus() == 1}}));
  } else if (action == "exit") {
    Game().LoadScene(Constants::MAIN_MENU_SCENE);
  }
}

void ExitPanel::Open() {
  const TableManager& table = CurrentTable();
  unseatBtn->setVisible(table.unseat);
  newTableBtn->setVisible(table.switchTableBool);
  exitBtn->setVisible(!table.canLeave);
  bootAmountText->SetText(IsTable(TableType::lucky7) ? Chips(table.buyin_coins_lucky7)
                                                     : BlindsText(table.CurrentBigBlind()));
  Show();
}

void ExitPanel::AskToLeave(const QString& request, const JsonValue& data) {
  CurrentTable().unseatTableBool = true;
  Game().LoadingPopupState(true, true);
  // Set up before the request goes out, under the same name, so that a refusal can take the
  // overlay down.
  Game().LiftOverlayOnRefusal(request);
  Network().EmitData(request, data);
}

}  // namespace quellmoor
