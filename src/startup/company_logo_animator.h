#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// The first scene: the maker's logo.
class CompanyLogoAnimator : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, logoTransform)

 private:
  void Awake() override { AnimateLogo(); }
  Routine AnimateLogo();
};

}  // namespace quellmoor
