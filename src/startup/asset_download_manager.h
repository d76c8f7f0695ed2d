#pragma once

#include "platform/net/json_value.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// The version gate: fetches the server's configuration and decides whether the client may go on.
class AssetDownloadManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, sliderText)

 private:
  void Start() override { CheckMaintenanceAndVersion(); }
  Routine CheckMaintenanceAndVersion();
  void UpdateConfig(const JsonValue& reply);
};

}  // namespace quellmoor
