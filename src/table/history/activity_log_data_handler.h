#pragma once

#include "core/registry/player.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// One past hand in the history: its game, stakes, table and day, and the last winner's avatar.
class ActivityLogDataHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OPTIONAL_SCENE_FIELD(QQuickItem, profileGO)
  SCENE_FIELD(quellmoor::ui::Picture, profileImage)
  SCENE_FIELD(quellmoor::ui::Label, gameTypeText)
  SCENE_FIELD(quellmoor::ui::Label, blindText)
  SCENE_FIELD(quellmoor::ui::Label, seatText)
  SCENE_FIELD(quellmoor::ui::Label, dateTimeText)

  const std::shared_ptr<Player> player = std::make_shared<Player>();
  QString sessionID;

  void UpdateUI(const JsonValue& hand);
  void OnUIClick(const QString& action) override;
};

/// What the history calls a "game_name"; "NaN" for a name it does not know.
QString GetGameName(const QString& gameName);
/// "$50/100" for a small blind of 50.
QString StakesText(qint64 smallBlind);
/// The day and month of a moment given in milliseconds since midnight, 1 January of the year 1.
QString HandDate(double milliseconds);

}  // namespace quellmoor
