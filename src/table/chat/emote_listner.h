#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// An emote of the chat panel, which plays above the sender's seat for everyone at the table.
class EmoteListner : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_VALUE(QString, chat_key)
  SCENE_FIELD(quellmoor::ui::Picture, iconImg)

  void OnUIClick(const QString& action) override;
};

}  // namespace quellmoor
