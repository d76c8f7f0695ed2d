#pragma once

#include <QSocketNotifier>

#include <optional>

#include "app/client.h"
#include "drive/inspector.h"
#include "platform/engine/frame_pump.h"

namespace quellmoor {

/// Reads one command a line from standard input and answers each with one line of JSON. The game
/// starts at the first command that is not "set" and runs on between commands.
class Driver : public QObject {
 public:
  Driver(Client& client, QSize windowSize, double speed);

 private:
  void ReadInput();
  void RunCommands();
  /// Nothing while the answer has to wait.
  std::optional<JsonValue> Run(const QString& line);
  Routine AnswerAfter(double seconds);

  Client& client_;
  QSize windowSize_;
  double speed_;
  std::optional<FramePump> pump_;
  Inspector inspector_;

  QSocketNotifier input_;
  QByteArray unread_;
  bool inputEnded_ = false;
  bool waiting_ = false;
};

}  // namespace quellmoor
