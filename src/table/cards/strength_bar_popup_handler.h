#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// The list of hands that opens from the strength bar, and the one-time hint that points to it.
class StrengthBarPopupHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, handPanelGO)
  SCENE_FIELD(QQuickItem, handStrengthHintPopup)
  /// The value of the marked row's `CardTypeIndex`; -1 for none.
  OBSERVABLE(int, markedRank, SetMarkedRank, -1)

  void AssignHandBarPanel(int index);
  void ResetHandBarPanel() { SetMarkedRank(-1); }
  void HandStrengthHintPopupState(bool state) { handStrengthHintPopup->setVisible(state); }
  void OnUIClick(const QString& action) override;

 private:
  bool isListOpen_ = false;
};

}  // namespace quellmoor
