#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// One game's button in the lobby: it opens the game's tables, or says why it cannot.
class MenuButtonsDataHolder : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// The name of a `Constants::TableType`.
  SCENE_VALUE(QString, tableType)
  SCENE_FIELD(QQuickItem, lockGO)

  void OnUIClick(const QString& action) override;

 private:
  void Start() override;

  bool NeedsHigherLevel() const;
};

}  // namespace quellmoor
