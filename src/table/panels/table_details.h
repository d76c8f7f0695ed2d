#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// The table's status strip: clock, battery, signal and the id of the hand.
class TableDetails : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, dateTimeText)
  SCENE_FIELD(quellmoor::ui::Slider, batterySlider)
  SCENE_FIELD(quellmoor::ui::Label, batteryText)
  SCENE_FIELD(quellmoor::ui::Picture, signalImage)
  /// A local network, then carrier data.
  SCENE_VALUE(QStringList, signalSprites)
  SCENE_FIELD(quellmoor::ui::Label, gameIdText)

  /// "null" empties the text and leaves the table's `gameTableID` as it is.
  void UpdateGameID(const QString& id);

 private:
  void Start() override;
  void Refresh();
};

}  // namespace quellmoor
