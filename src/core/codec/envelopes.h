#pragma once

#include "core/codec/bx_utility.h"

namespace quellmoor {

/// A null `data` is left out.
inline JsonValue RequestEnvelope(const QString& event, const JsonValue& data) {
  JsonValue envelope = JsonValue::Object({{"event", event}});
  if (!data.IsNull()) envelope.Set("data", data);
  return envelope;
}

/// A deciphered reply or push of the server.
struct ReplyEnvelope {
  ReplyEnvelope() = default;
  explicit ReplyEnvelope(const JsonValue& reply)
      : json(reply),
        event(STRING_ParseAndGetValue(reply, "event")),
        success(STRING_ParseAndGetValue(reply, "status") == "success"),
        message(STRING_ParseAndGetValue(reply, "message")),
        response(reply["response"]) {}

  /// The whole reply, for the few events that carry fields at the top level.
  JsonValue json;
  QString event;
  bool success = false;
  /// On failure, the server's error code.
  QString message;
  /// An empty array when the reply has none.
  JsonValue response;
};

}  // namespace quellmoor
