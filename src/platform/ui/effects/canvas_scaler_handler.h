#pragma once

#include "platform/engine/component.h"
#include "platform/ui/effects/canvas_scaler.h"

namespace quellmoor::ui {

enum class DeviceModelType { Tablet, Mobile };

DeviceModelType GetDeviceModelType(QSize pixels, double dpi);

/// Has the canvas match the screen's width on a tablet and its height on a phone.
class CanvasScalerHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::CanvasScaler, canvasScaler)

 private:
  void Start() override;
};

}  // namespace quellmoor::ui
