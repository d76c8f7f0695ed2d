#pragma once

#include <memory>

#include "core/registry/player.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

class ViewFriendsManager;

/// One friend's row: where the friend is, and what the player can do about it.
class FriendHolder : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Picture, profileImage)
  SCENE_FIELD(quellmoor::ui::Label, nameText)
  SCENE_FIELD(quellmoor::ui::Label, playerStatusText)
  SCENE_FIELD(quellmoor::ui::Picture, onlineStatusImg)
  SCENE_FIELD(quellmoor::ui::Button, spectateBtn)
  SCENE_FIELD(quellmoor::ui::Button, inviteBtn)
  /// The ring that turns around the watch button.
  SCENE_FIELD(QQuickItem, spectateCircleTransform)
  /// Offline, in the lobby, at a table.
  SCENE_VALUE(QStringList, onlineDots)

  void Init(const JsonValue& entry, ViewFriendsManager* panel);
  void UpdateInviteButton();
  void OnUIClick(const QString& action) override;

 private:
  std::shared_ptr<Player> player_ = std::make_shared<Player>();
  QPointer<ViewFriendsManager> panel_;
  QString roomid_ = "null";
  int gameID_ = 0;
  qint64 bigblind_ = 0;
  QString gameName_;
  bool isOnline_ = false;
};

/// Where a friend is, as the row says it.
QString FriendStatusText(bool isOnline, bool atTable, qint64 bigBlind);

/// Sit-n-Go and private tables cannot be watched, whether "game_name" holds the game's code or,
/// as the friend list first sends it, the game's name.
bool CanBeWatched(const QString& gameName);

}  // namespace quellmoor
