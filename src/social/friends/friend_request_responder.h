#pragma once

#include "core/screens.h"
#include "social/friends/answer_prompt.h"

namespace quellmoor {

/// The prompt of a friend request that another player sent: accepted, declined, or declined by
/// itself when nobody answers. It is an object of its scene, hidden and shown again.
class FriendRequestResponder : public AnswerPrompt, public FriendRequestPrompt {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// A request that comes while another is shown replaces it.
  void Init(const JsonValue& profile) override;
  void OnUIClick(const QString& action) override;
  void CloseUI();

 private:
  void Awake() override { Hide(); }
  void TimeUp() override;
  void Answer(const char* type);

  QString friendsUID_;
};

}  // namespace quellmoor
