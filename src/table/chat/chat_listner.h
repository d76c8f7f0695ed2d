#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// A ready-made phrase of the chat panel. It sends its key, which each player reads in their own
/// language.
class ChatListner : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_VALUE(QString, chat_key)
  SCENE_FIELD(quellmoor::ui::Label, chatText)

  void SetKey(const QString& key);
  void OnUIClick(const QString& action) override;
};

}  // namespace quellmoor
