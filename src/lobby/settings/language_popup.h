#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// The list of languages.
class LanguagePopup : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, popupTransform)
  SCENE_FIELD(QQuickItem, rowParent)
  /// Its root is a `LanguageHolder`.
  SCENE_FIELD(QQmlComponent, rowTemplate)

  /// Any action but "close" is taken for a language code.
  void OnUIClick(const QString& action) override;

 private:
  void Awake() override;
};

}  // namespace quellmoor
