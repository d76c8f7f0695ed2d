#pragma once

#include "core/codec/envelopes.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// Lets the player choose a username: the first for free, any later one for gems.
class SetUsername : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::InputField, inputField)
  SCENE_FIELD(quellmoor::ui::Label, titleText)
  SCENE_FIELD(QQuickItem, hintText)
  SCENE_FIELD(QQuickItem, closeButton)
  SCENE_FIELD(quellmoor::ui::Button, setButton)

  void OnUIClick(const QString& action) override;
  Q_INVOKABLE void OnChangeText();

 private:
  void Awake() override { OpenPanel(); }
  void OnEnable() override;

  void OpenPanel();
  void SetUsernameInputField();
  void ResponseManager(const ReplyEnvelope& reply);
};

}  // namespace quellmoor
