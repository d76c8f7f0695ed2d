// The events of a dealer's-choice table: the dealer picks each hand's game, and everybody sees it.
#include "table/table_manager.h"

namespace quellmoor {

void TableManager::OpenChooseVariationPopup(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  const QString uid = STRING_ParseAndGetValue(reply.response, "uid");
  PlayerController* seat = FindPlayerFromUserID(uid);
  if (!seat) return;
  // Only one seat has the button.
  for (PlayerController* each : playersList) each->AssignDealer(uid);
  if (Game().IsLocalPlayer(uid)) {
    Popups().ChooseVariationPopup(reply, true);
  } else {
    seat->SelectingAVariationPopup(true);
  }
}

void TableManager::VariationType(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  AssignVariationType(STRING_ParseAndGetValue(reply.response, "selected_variation"));
  DisableAllHighlightFromVariation();
}

void TableManager::ResetVariationofAllPlayers(const ReplyEnvelope&) {
  DisableAllHighlightFromVariation();
}

void TableManager::DisableAllHighlightFromVariation() {
  for (PlayerController* seat : playersList) seat->SelectingAVariationPopup(false);
}

}  // namespace quellmoor
