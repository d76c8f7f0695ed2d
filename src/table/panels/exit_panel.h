#pragma once

#include "platform/net/json_value.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// The table's menu: stand up, leave, switch tables, help and support.
class ExitPanel : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Button, unseatBtn)
  SCENE_FIELD(quellmoor::ui::Button, newTableBtn)
  /// The way out that needs no server.
  SCENE_FIELD(quellmoor::ui::Button, exitBtn)
  SCENE_FIELD(quellmoor::ui::Label, bootAmountText)

  void OnUIClick(const QString& action) override;

 private:
  void Open();
  void AskToLeave(const QString& request, const JsonValue& data);
};

}  // namespace quellmoor
