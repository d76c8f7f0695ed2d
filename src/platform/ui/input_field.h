#pragma once

#include "platform/ui/control.h"

namespace quellmoor::ui {

/// One line that the player types. It reports each of the player's edits.
class InputField : public Control {
  Q_OBJECT
  QML_NAMED_ELEMENT(InputFieldBase)

 public:
  /// The Qt text input that does the editing.
  SCENE_FIELD(QQuickItem, editor)
  /// The action that the Enter key reports, if any.
  SCENE_VALUE(QString, submitAction)

  QString Text() const { return editor->property("text").toString(); }
  void SetText(const QString& text);

  // For the kit's template, in the spelling that QML asks for.
  Q_INVOKABLE void noteEdit() { Report(); }
  Q_INVOKABLE void noteEnter();

 private:
  void mousePressEvent(QMouseEvent*) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
};

}  // namespace quellmoor::ui
