#include "table/cards/strength_bar_popup_handler.h"

#include "core/game_manager.h"

namespace quellmoor {

void StrengthBarPopupHandler::AssignHandBarPanel(int index) {
  LocalPlayer().cardStrengthIndex = index;
  SetMarkedRank(index);
}

void StrengthBarPopupHandler::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "open") {
    isListOpen_ = !isListOpen_;
    handPanelGO->setVisible(isListOpen_);
  }
  // The list opens where the hint stands, and whoever opens it has understood.
  if (action == "open" || action == "close-h") HandStrengthHintPopupState(false);
}

}  // namespace quellmoor
