#pragma once

#include <QTimer>

#include <chrono>
#include <deque>

#include "platform/net/socket_client.h"
#include "platform/net/tls.h"

class QWebSocket;

namespace quellmoor {

/// socket.io's default namespace over Engine.IO 4, in text frames on a secure websocket.
/// Its time-outs run in wall time.
class SocketIoClient : public QObject, public SocketClient {
 public:
  explicit SocketIoClient(const Tls& tls);
  ~SocketIoClient() override;

  void Connect(const QUrl& url) override;
  void Close() override;
  void Emit(const QString& name, const JsonValue& payload) override;
  std::optional<SocketEvent> TakeEvent() override;

 private:
  void Dial();
  void HangUp();
  void Lose();
  void Receive(const QString& packet);
  void ReceiveSocketPacket(QStringView packet);

  Tls tls_;
  QUrl url_;
  /// A new one for each attempt, so that no signal of an old link reaches a new one.
  QWebSocket* link_ = nullptr;
  bool open_ = false;
  /// Runs out when the handshake takes too long or the server's pings stop.
  QTimer silence_;
  QTimer redial_;
  std::deque<SocketEvent> events_;
};

}  // namespace quellmoor
