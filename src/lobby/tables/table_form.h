#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// The widgets that the table selections share, so that their template is wired only once.
class TableForm : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, stakeText)
  SCENE_FIELD(quellmoor::ui::Label, minMaxText)
  // A Sit-n-Go's prizes.
  SCENE_FIELD(quellmoor::ui::Label, firstWinnerText)
  SCENE_FIELD(quellmoor::ui::Label, secondWinnerText)
  SCENE_FIELD(quellmoor::ui::Label, thirdWinnerText)
  SCENE_FIELD(QQuickItem, thirdWinnerRow)

  SCENE_FIELD(quellmoor::ui::Slider, stakeSlider)
  SCENE_FIELD(quellmoor::ui::Toggle, buyInMaxToggle)
  SCENE_FIELD(quellmoor::ui::Toggle, autoReBuyToggle)
  SCENE_FIELD(quellmoor::ui::Toggle, isSlow)
  SCENE_FIELD(quellmoor::ui::Toggle, isFive)
  SCENE_FIELD(quellmoor::ui::Button, playButton)
  SCENE_FIELD(quellmoor::ui::Button, buyButton)
  /// False while the toggles leave no table to choose.
  OBSERVABLE(bool, hasTables, SetHasTables)
};

}  // namespace quellmoor
