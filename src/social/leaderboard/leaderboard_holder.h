#pragma once

#include <memory>

#include "core/constants.h"
#include "core/registry/player.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// One place of a leaderboard: one of the three fixed ones, or a row of the list below them.
class LeaderboardHolder : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, resultText)
  SCENE_FIELD(quellmoor::ui::Label, nameText)
  SCENE_FIELD(quellmoor::ui::Label, rankText)
  SCENE_FIELD(quellmoor::ui::Picture, profileImage)
  OPTIONAL_SCENE_FIELD(quellmoor::ui::Picture, bgImage)
  /// The marker of the local player on a fixed place.
  OPTIONAL_SCENE_FIELD(QQuickItem, youGO)

  void UpdateUI(const JsonValue& entry, const QStringList& remRankersSprite,
                Constants::LeaderboardType type);
  Q_INVOKABLE void OpenProfile();

 private:
  std::shared_ptr<Player> player_;
};

/// The rank as a row shows it: up to 998, then "999+".
QString RankText(int rank);

}  // namespace quellmoor
