#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

class ChooseVariationHandler;

/// One game in the dealer's picker. Its icon goes by its place in the list, not by the game.
class SelectVariationHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Button, button)
  SCENE_LIST(QQuickItem, icons)
  SCENE_FIELD(quellmoor::ui::Label, nameText)
  SCENE_FIELD(quellmoor::ui::Label, hintText)

  /// From 0, in the order the server offered the games.
  int typeIndex = 0;

  void Init(int index, const QString& name, const QString& hint,
            ChooseVariationHandler* variationHandler);
  Q_INVOKABLE void OnButtonClick();

 private:
  Ref<ChooseVariationHandler> variationHandler_;
};

}  // namespace quellmoor
