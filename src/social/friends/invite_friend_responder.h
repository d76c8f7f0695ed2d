#pragma once

#include "core/popups/popup_data.h"
#include "social/friends/answer_prompt.h"

namespace quellmoor {

/// A friend's invitation to a table, shown on the main menu: joins it with one tap, or closes by
/// itself after ten seconds without telling anyone.
class InviteFriendResponder : public AnswerPrompt, public ReplyPopup {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Init(const ReplyEnvelope& reply) override;
  void OnUIClick(const QString& action) override;
  void CloseUI() { Destroy(this); }

 private:
  void TimeUp() override { CloseUI(); }

  bool isPrivateTable_ = false;
  int roomId_ = 0;
  int gameId_ = 0;
};

}  // namespace quellmoor
