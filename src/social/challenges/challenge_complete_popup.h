#pragma once

#include "core/popups/popup_data.h"
#include "social/countdown_prompt.h"

namespace quellmoor {

/// The short notice that a challenge has been completed; it shows over whatever is open and ends
/// by itself.
class ChallengeCompletePopup : public CountdownPrompt, public ReplyPopup {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, challengeText)

  void Init(const ReplyEnvelope& reply) override;
  void OnUIClick(const QString& action) override;

 private:
  void TimeUp() override { Destroy(this); }
  void ShowSecondsLeft(int seconds) override;
};

}  // namespace quellmoor
