#pragma once

#include <QQmlComponent>

#include "platform/engine/scene_fields.h"

namespace quellmoor {

/// One entry of the emote catalogue.
class Emotes : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Contains "emote_"; it travels as the text of a chat message.
  SCENE_VALUE(QString, key)
  SCENE_VALUE(QString, icon)
  /// The animated object that plays in a seat's bubble.
  SCENE_FIELD(QQmlComponent, emoteGO)
};

}  // namespace quellmoor
