#pragma once

#include "platform/engine/component.h"
#include "platform/ui/label.h"

namespace quellmoor {

/// The loading overlay's two lines: how the wait is going, and a hint.
class LoadingManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, loadingText)
  SCENE_FIELD(quellmoor::ui::Label, hintText)

 private:
  void OnEnable() override;
  void Update() override;

  double timer_ = 0;
};

/// Shows one of the server's hints whose key contains `topic`; without one the label is left alone.
void ShowRandomHint(ui::Label& label, const QString& topic);

}  // namespace quellmoor
