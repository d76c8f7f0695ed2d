/*
 * Shows the title of the completed challenge and closes on a tap or when the count runs out.
 */
#include "social/challenges/challenge_complete_popup.h"

#include "core/game_manager.h"

namespace quellmoor {

void ChallengeCompletePopup::Init(const ReplyEnvelope& reply) {
  challengeText->SetText(STRING_ParseAndGetValue(reply.response["info"], "title"));
  StartCountdown();
}

void ChallengeCompletePopup::ShowSecondsLeft(int seconds) {
  // Passes only the number, where the base class writes the whole sentence.
  autoDeclineText->SetParameter("VALUE", QString::number(seconds));
}

void ChallengeCompletePopup::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close" || action == "decline") Destroy(this);
}

}  // namespace quellmoor
