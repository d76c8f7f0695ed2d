#pragma once

#include <QSet>

#include "core/screens.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// The friends panel of the main menu and the table: online friends first, then the others. It is
/// an object of its scene, hidden and shown again; only the rows in view exist.
class ViewFriendsManager : public Component, public FriendsPanel {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Of `FriendHolder` rows.
  SCENE_FIELD(quellmoor::ui::ScrollList, friendsList)
  SCENE_FIELD(QQuickItem, noFriendsGO)
  SCENE_FIELD(QQuickItem, friendsGO)
  SCENE_FIELD(quellmoor::ui::Label, countText)

  void Init() override;
  void UpdateListing() override;
  void CloseUI() override;
  void InviteFriend();
  void OnUIClick(const QString& action) override;

  /// A friend who has just been invited to this table, for ten seconds.
  bool IsInvited(const QString& uid) const { return invited_.contains(uid); }
  void NoteInvitation(const QString& uid);

 private:
  void Awake() override { Hide(); }
  void OnEnable() override;
  Routine ForgetInvitation(QString uid);

  QSet<QString> invited_;
};

}  // namespace quellmoor
