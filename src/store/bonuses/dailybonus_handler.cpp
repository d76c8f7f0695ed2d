/*
 * Redraws the tile from the game's `bonusTimeLeft` on every update and asks for the bonus when it
 * is pressed. This class just reads the wait; the sign-in sets it.
 */
#include "store/bonuses/dailybonus_handler.h"

#include "core/game_manager.h"
#include "store/store_texts.h"

namespace quellmoor {

void DailybonusHandler::Start() {
  chipsText->SetText(Chips(ParseLong(Configuration().dailyBonusChips)));
}

void DailybonusHandler::Update() {
  const bool waiting = Game().bonusTimeLeft > 0;
  if (waiting) timeRemainingText->SetText(WaitText(Game().bonusTimeLeft));
  priceText->SetText(GetLocalisedString(waiting ? "collected" : "free"));
  bonusBtn->SetInteractable(!waiting);
  timePanelGO->setVisible(waiting);
}

void DailybonusHandler::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action != "dailybonus") return;
  // The wait is read anew at the press and does not rely on the button's state.
  if (const double wait = Game().bonusTimeLeft; wait > 0) {
    Popups().OpenGeneralMessage(GetLocalisedString("wait_for") + ' ' + HoursAndMinutes(wait));
  } else {
    Network().EmitData("dailybonus");
  }
}

}  // namespace quellmoor
