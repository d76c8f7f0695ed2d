#pragma once

#include <QUrl>

#include <optional>

#include "platform/net/json_value.h"

namespace quellmoor {

struct SocketEvent {
  enum class Type { Open, Error, Close, Message };

  Type type;
  /// Of a message only.
  QString name;
  JsonValue payload;
};

/// A socket.io connection. It never calls back: the game takes its events once a frame.
class SocketClient {
 public:
  virtual ~SocketClient() = default;

  /// Replaces any earlier link. A link that fails or is lost reports `Close` and is tried again
  /// after a while, until `Close` is called.
  virtual void Connect(const QUrl& url) = 0;
  /// Safe in every state. Drops the messages not yet taken; an open link reports `Close`.
  virtual void Close() = 0;
  /// Lost without a word unless the link is open.
  virtual void Emit(const QString& name, const JsonValue& payload) = 0;
  virtual std::optional<SocketEvent> TakeEvent() = 0;
};

}  // namespace quellmoor
