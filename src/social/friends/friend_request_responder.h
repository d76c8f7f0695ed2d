#pragma once

#include <memory>

#include "core/registry/player.h"
#include "core/screens.h"
#include "social/countdown_prompt.h"

namespace quellmoor {

/// The prompt of a friend request that another player sent: accepted, declined, or declined by
/// itself when nobody answers. It is an object of its scene, hidden and shown again.
class FriendRequestResponder : public CountdownPrompt, public FriendRequestPrompt {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Picture, profileImage)
  SCENE_FIELD(quellmoor::ui::Label, msgText)
  SCENE_FIELD(quellmoor::ui::Button, acceptBtn)
  SCENE_FIELD(quellmoor::ui::Button, declineBtn)

  /// A request that comes while another is shown replaces it.
  void Init(const JsonValue& profile) override;
  void OnUIClick(const QString& action) override;
  void CloseUI();

 private:
  void Awake() override { Hide(); }
  void TimeUp() override;
  void Answer(const char* type);

  std::shared_ptr<Player> player_ = std::make_shared<Player>();
  QString friendsUID_;
};

}  // namespace quellmoor
