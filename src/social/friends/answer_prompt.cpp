/*
 * Fills the prompt from the sender's profile, enables both answers and starts the count.
 */
#include "social/friends/answer_prompt.h"

#include "core/game_manager.h"

namespace quellmoor {

void AnswerPrompt::Present(const JsonValue& profile, const QString& message) {
  // A new object, so holders of the previous sender's pointer see no change.
  player_ = std::make_shared<Player>();
  player_->Update(profile);
  msgText->SetText(player_->name + message);
  acceptBtn->SetInteractable(true);
  declineBtn->SetInteractable(true);
  // Replaces the previous sender's picture before the new avatar is requested.
  profileImage->SetSprite("Icons/nobody");
  Registry().GetProfileSprite(player_, profileImage, true);
  StartCountdown();
}

}  // namespace quellmoor
