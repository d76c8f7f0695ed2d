#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace quellmoor {

class Engine;

/// Steps the engine sixty times a second from Qt's event loop, also while the window is hidden.
class FramePump {
 public:
  /// `speed` multiplies the game's clock.
  explicit FramePump(Engine& engine, double speed = 1);

 private:
  QTimer timer_;
  QElapsedTimer sinceLastFrame_;
};

}  // namespace quellmoor
