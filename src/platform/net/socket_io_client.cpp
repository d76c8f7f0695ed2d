/*
 * Speaks socket.io over one QWebSocket at a time and queues what happens for TakeEvent, which
 * hands events out in order. Dial opens a link, Receive reads the outer packet type, and
 * ReceiveSocketPacket reads the inner one and sets open_ once the server accepts the connection.
 * Errors, silence and a server's goodbye all end in Lose, which queues the outcome, drops the link
 * and starts the redial timer. Only Close stops that timer without dialling again.
 */
#include "platform/net/socket_io_client.h"

#include <QWebSocket>

#include <algorithm>
#include <utility>

namespace quellmoor {
namespace {

using namespace std::chrono_literals;
using Type = SocketEvent::Type;

constexpr auto kHandshakeTimeout = 10s;
constexpr auto kReconnectDelay = 5s;
constexpr std::chrono::milliseconds kDefaultPingInterval = 25s;
constexpr std::chrono::milliseconds kDefaultPingTimeout = 60s;
constexpr quint64 kLargestMessage = 16 << 20;

// A packet's first character is its Engine.IO type; a message's second is its socket.io type.
constexpr char16_t kEngineOpen = '0';
constexpr char16_t kEngineClose = '1';
constexpr char16_t kEnginePing = '2';
constexpr char16_t kEngineMessage = '4';
constexpr char16_t kSocketConnect = '0';
constexpr char16_t kSocketDisconnect = '1';
constexpr char16_t kSocketEvent = '2';
constexpr char16_t kSocketRefusal = '4';

// Anything that does not print as a whole number becomes 0 and so falls back. An announced 25000
// gives 25 s, while 0, a negative number or 3600000 gives the usual value.
std::chrono::milliseconds Duration(const JsonValue& announced, std::chrono::milliseconds usual) {
  const std::chrono::milliseconds value(announced.Print().toInt());
  return value > 0ms && value < 1h ? value : usual;
}

}  // namespace

SocketIoClient::SocketIoClient(const Tls& tls) : tls_(tls) {
  silence_.setSingleShot(true);
  silence_.callOnTimeout(this, &SocketIoClient::Lose);
  redial_.setSingleShot(true);
  redial_.callOnTimeout(this, &SocketIoClient::Dial);
}

SocketIoClient::~SocketIoClient() { HangUp(); }

void SocketIoClient::Connect(const QUrl& url) {
  Close();
  url_ = url;
  Dial();
}

void SocketIoClient::Close() {
  redial_.stop();
  std::erase_if(events_, [](const SocketEvent& event) { return event.type == Type::Message; });
  // Only an open link owes the game a `Close`. The packet is message type 4 with disconnect type
  // 1, flushed because HangUp gives up the link straight afterwards.
  if (open_) {
    events_.push_back({Type::Close});
    link_->sendTextMessage("41");
    link_->flush();
  }
  HangUp();
}

void SocketIoClient::Emit(const QString& name, const JsonValue& payload) {
  // The name "move" with the payload 5 goes out as 42["move",5].
  if (open_) link_->sendTextMessage("42" + JsonValue::Array({name, payload}).Print());
}

std::optional<SocketEvent> SocketIoClient::TakeEvent() {
  if (events_.empty()) return std::nullopt;
  SocketEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

void SocketIoClient::Dial() {
  link_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  link_->setSslConfiguration(tls_.get());
  link_->setMaxAllowedIncomingMessageSize(kLargestMessage);
  link_->setMaxAllowedIncomingFrameSize(kLargestMessage);
  connect(link_, &QWebSocket::textMessageReceived, this, &SocketIoClient::Receive);
  connect(link_, &QWebSocket::disconnected, this, &SocketIoClient::Lose);
  connect(link_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          &SocketIoClient::Lose);
  silence_.start(kHandshakeTimeout);
  link_->open(url_);
}

void SocketIoClient::HangUp() {
  open_ = false;
  silence_.stop();
  // Clearing link_ and cutting its signals first keeps the closing socket from calling Lose a
  // second time.
  if (QWebSocket* link = std::exchange(link_, nullptr)) {
    link->disconnect(this);
    link->deleteLater();  // which closes it; this may be running inside one of its signals
  }
}

void SocketIoClient::Lose() {
  // Must read open_ before HangUp clears it: a link that never opened gives Error and then Close,
  // an open one Close alone.
  if (!open_) events_.push_back({Type::Error});
  events_.push_back({Type::Close});
  HangUp();
  redial_.start(kReconnectDelay);
}

void SocketIoClient::Receive(const QString& packet) try {
  if (packet.isEmpty()) return;
  const QStringView body = QStringView(packet).mid(1);
  switch (packet[0].unicode()) {
    case kEngineOpen: {
      const JsonValue handshake = JsonValue::Parse(body.toUtf8());
      // Takes over from the handshake limit. Without announced values the server may be silent for
      // 25 + 60 = 85 s.
      silence_.start(Duration(handshake["pingInterval"], kDefaultPingInterval) +
                     Duration(handshake["pingTimeout"], kDefaultPingTimeout));
      link_->sendTextMessage("40");
      break;
    }
    case kEnginePing:
      // Restarts with the interval last set, so each ping buys the full time again.
      silence_.start();
      link_->sendTextMessage('3' + body.toString());
      break;
    case kEngineClose:
      Lose();
      break;
    case kEngineMessage:
      if (!body.isEmpty()) ReceiveSocketPacket(body);
      break;
  }
} catch (const JsonError& error) {
  qWarning("Dropped a socket packet: %s", error.what());
}

void SocketIoClient::ReceiveSocketPacket(QStringView packet) {
  switch (packet[0].unicode()) {
    case kSocketConnect:
      // A repeated connect packet queues no second Open.
      if (!std::exchange(open_, true)) events_.push_back({Type::Open});
      break;
    case kSocketDisconnect:
    case kSocketRefusal:
      Lose();
      break;
    case kSocketEvent: {
      // An acknowledgement number may stand before the array; nothing here acknowledges.
      const JsonValue call = JsonValue::Parse(packet.mid(packet.indexOf('[')).toUtf8());
      // An event without an argument gets a null payload, and arguments after the first are
      // dropped.
      events_.push_back(
          {Type::Message, call.At(0).Text(), call.Count() > 1 ? call.At(1) : JsonValue()});
      break;
    }
  }
}

}  // namespace quellmoor
