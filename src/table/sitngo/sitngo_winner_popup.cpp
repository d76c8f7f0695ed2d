/*
 * Fills the result popup from the server's reply and then opens it; its buttons either ask the
 * server to leave the table or just remove the popup.
 */
#include "table/sitngo/sitngo_winner_popup.h"

#include "core/game_manager.h"

namespace quellmoor {

void SitngoWinnerPopup::OpenPopup(const ReplyEnvelope& reply) {
  popupTransform->setScale(0.7);
  const qint64 reward = LONG_ParseAndGetValue(reply.response, "reward");
  const int rank = INT_ParseAndGetValue(reply.response, "rank");
  const qint64 exp = INT_ParseAndGetValue(reply.response, "exp");
  const bool mm = BOOL_ParseAndGetValue(reply.response, "mm");

  // A reply without a place has no badge and no place to show.
  const bool placed = rank >= 1;
  const QString place = placed ? QString::number(rank) + "<size=150>" : QString();
  rankText->SetMarkup(place);
  rankText_1->SetMarkup(place);
  CoinsAnimation_Long(0, reward, prizeText, true, true);
  CoinsAnimation_Long(0, exp, expText, true, false);

  // Ranks 1 and 2 take sprites 0 and 1, and rank 3 or 7 takes sprite 2. A rank below 1 must not
  // get here, since its index would be negative.
  if (placed) badgeImage->SetSprite(badgeSprite.value(std::min(rank, 3) - 1));
  badgeImage->setVisible(placed && reward > 0);
  winningGO->setVisible(reward > 0);
  loosingGO->setVisible(reward <= 0);
  spectateButton->setVisible(!mm && rank > 2);
  // The qualifier is needed: inside the class the plain name finds the member OpenPopup, which
  // takes a reply.
  quellmoor::OpenPopup(popupTransform);
}

void SitngoWinnerPopup::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") {
    Game().LoadingPopupState(true, true);
    // The overlay goes up and its removal on a refusal is arranged before the request is sent, so
    // that a refused leave does not keep the player behind it.
    Game().LiftOverlayOnRefusal("leave");
    Network().EmitData("leave", JsonValue::Object());
  } else if (action == "spectate") {
    // No request goes out, so the player stays connected to the table.
    Destroy(this);
  }
}

}  // namespace quellmoor
