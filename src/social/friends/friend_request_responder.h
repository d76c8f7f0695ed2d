#pragma once

#include "core/screens.h"
#include "social/friends/answer_prompt.h"

namespace quellmoor {

/// The prompt of a friend request that another player sent: accepted, declined, or declined by
/// itself when nobody answers. It is an object of its scene, hidden and shown again; while it is
/// shown, its frame stands in the game's popup layer, above any popup that is open, and it still
/// belongs to the prompt and ends with its scene.
class FriendRequestResponder : public AnswerPrompt, public FriendRequestPrompt {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, frame)

  /// A request that comes while another is shown replaces it.
  void Init(const JsonValue& profile) override;
  void OnUIClick(const QString& action) override;
  void CloseUI();

 private:
  void Awake() override { Hide(); }
  void OnDestroy() override { Lower(); }
  void TimeUp() override;
  /// Puts the frame on top of the popup layer, or back into the prompt.
  void Raise();
  void Lower();
  void Answer(const char* type);

  QString friendsUID_;
};

}  // namespace quellmoor
