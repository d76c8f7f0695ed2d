#pragma once

#include <memory>

#include "core/registry/player.h"
#include "social/countdown_prompt.h"

namespace quellmoor {

/// A countdown prompt from another player, with that player's avatar, a line and two answers.
class AnswerPrompt : public CountdownPrompt {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  SCENE_FIELD(quellmoor::ui::Picture, profileImage)
  SCENE_FIELD(quellmoor::ui::Label, msgText)
  SCENE_FIELD(quellmoor::ui::Button, acceptBtn)
  SCENE_FIELD(quellmoor::ui::Button, declineBtn)

 protected:
  /// Reads the sender from `profile`, shows `message` under the name and starts the count.
  void Present(const JsonValue& profile, const QString& message);

  std::shared_ptr<Player> player_ = std::make_shared<Player>();
};

}  // namespace quellmoor
