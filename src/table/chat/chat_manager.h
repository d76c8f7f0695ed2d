#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// The table's chat panel: a button for each ready-made phrase and each emote, and a line to type.
/// Whatever is chosen goes to the table as one "say"; the panel does not wait for the echo.
class ChatManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::InputField, inputField)
  SCENE_FIELD(QQuickItem, phraseParent)
  /// A `ChatListner`.
  SCENE_FIELD(QQmlComponent, chatPhraseTemplate)
  SCENE_FIELD(QQuickItem, emoteParent)
  /// An `EmoteListner`.
  SCENE_FIELD(QQmlComponent, emoteButtonTemplate)

  void OnUIClick(const QString& action) override;
  Q_INVOKABLE void OnValueChanged();
  /// Sends `msg` and closes the panel.
  void Say(const QString& msg);

 private:
  void Awake() override;
  void OnChatBtnPressed();
};

}  // namespace quellmoor
