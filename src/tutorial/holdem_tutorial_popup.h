#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// Asks a player who opens Hold'em for the first time whether they know the game: "yes" goes to
/// the tables, "no" plays the lesson hand.
class HoldemTutorialPopup : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, popupTransform)
  OPTIONAL_SCENE_FIELD(QQuickItem, canvasGroup)

  void OnUIClick(const QString& action) override;

 private:
  void Awake() override;
};

}  // namespace quellmoor
