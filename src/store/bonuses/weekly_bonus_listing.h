#pragma once

#include "platform/net/json_value.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// One day's card in the weekly bonus. Its taps go to the popup.
class WeeklyBonusListing : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, dayText)
  SCENE_FIELD(quellmoor::ui::Label, rewardText)
  OBSERVABLE(bool, today, SetToday)
  OBSERVABLE(bool, collected, SetCollected)

  void UpdateUI(const JsonValue& entry);
  /// Follows the week's status in the registry.
  void UpdateButtons();
  int Id() const { return id_; }

 private:
  int id_ = 0;
  QString reward_;
};

/// The registry's status entry of that day; null when it has none.
JsonValue* FindWeekInfo(int dayId);

}  // namespace quellmoor
