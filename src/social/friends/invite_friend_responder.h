#pragma once

#include <memory>

#include "core/popups/popup_data.h"
#include "core/registry/player.h"
#include "social/countdown_prompt.h"

namespace quellmoor {

/// A friend's invitation to a table, shown on the main menu: joins it with one tap, or closes by
/// itself after ten seconds without telling anyone.
class InviteFriendResponder : public CountdownPrompt, public ReplyPopup {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Picture, profileImage)
  SCENE_FIELD(quellmoor::ui::Label, msgText)
  SCENE_FIELD(quellmoor::ui::Button, acceptBtn)
  SCENE_FIELD(quellmoor::ui::Button, declineBtn)

  void Init(const ReplyEnvelope& reply) override;
  void OnUIClick(const QString& action) override;
  void CloseUI() { Destroy(this); }

 private:
  void TimeUp() override { CloseUI(); }

  std::shared_ptr<Player> player_ = std::make_shared<Player>();
  bool isPrivateTable_ = false;
  QString friendsUID_;
  int roomId_ = 0;
  int gameId_ = 0;
};

/// "Ada\ninvited you for a game $500/$1K table".
QString InvitationText(const QString& name, qint64 bigBlind);

}  // namespace quellmoor
