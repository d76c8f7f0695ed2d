#pragma once

#include "platform/ui/label.h"

namespace quellmoor {

/// A marker on the bar of today's videos.
class VideoMilestone : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, rewardText)
  SCENE_FIELD(quellmoor::ui::Label, levelText)
  OBSERVABLE(bool, reached, SetReached)

  /// The number of videos that reaches it.
  int level = 0;
};

}  // namespace quellmoor
