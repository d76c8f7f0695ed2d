#pragma once

#include "platform/engine/component.h"

namespace quellmoor::ui {

/// Destroys its parent `timer` seconds after it starts.
class DestroyMe : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_VALUE(double, timer)

 private:
  void Start() override {
    After(this, timer, [this] { Destroy(parentItem()); });
  }
};

}  // namespace quellmoor::ui
