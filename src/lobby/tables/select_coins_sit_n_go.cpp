/*
 * Extends the base's table display with the prizes for the first three places, read from the
 * entry's "winners" object.
 */
#include "lobby/tables/select_coins_sit_n_go.h"

namespace quellmoor {

void SelectCoins_SitNGo::ShowTable(const JsonValue& table) {
  SelectCoins::ShowTable(table);
  const JsonValue winners = table["winners"];
  form->firstWinnerText->SetText(Chips(LONG_ParseAndGetValue(winners, "first")));
  form->secondWinnerText->SetText(Chips(LONG_ParseAndGetValue(winners, "second")));
  form->thirdWinnerText->SetText(Chips(LONG_ParseAndGetValue(winners, "third")));
  // With two prizes the third row is hidden, although its text was set.
  form->thirdWinnerRow->setVisible(winners.Fields().size() == 3);
}

}  // namespace quellmoor
