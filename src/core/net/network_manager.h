#pragma once

#include <deque>
#include <optional>

#include "core/codec/enc_dec.h"
#include "core/codec/envelopes.h"
#include "platform/engine/component.h"

namespace quellmoor {

class HttpClient;
class SocketClient;
struct SocketEvent;

/// The one connection to the game server, the listing requests, and the way back after a drop.
class NetworkManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQmlComponent, noInternetPopup)

  /// Both must outlive the component. Call it before the first frame.
  void Attach(HttpClient& http, SocketClient& socket);

  EncDec encDec;
  /// Replies that wait for a table to play them. It outlives scenes.
  std::deque<ReplyEnvelope> gameResponseQueue;
  /// The queue's gate: the table may take the next reply.
  bool canReadResponses = false;
  /// The player has asked for another table.
  bool isSwitching = false;
  bool IsSocketConnected_New = false;
  bool isReachable = false;
  bool isSocketDisconnect = false;

  /// Sends at once and waits for nothing. A null `json` leaves the payload out.
  void EmitData(const QString& responseName, const JsonValue& json = JsonValue::Object());

  /// Waits for the network first.
  void ConnectSocket(const QString& url);
  /// Unless the player is logging out, the drop handling follows.
  void CloseSocket();
  /// Closes a connection that stands, to make way for a new sign-in.
  void CloseWithoutDrop();
  /// The connection stands again, or is no longer wanted: the next drop starts a new recovery.
  void ForgetDrop() { isSocketDisconnect = onceTry_ = false; }
  bool InternetAvailable() const;

  /// Opens the gate after `seconds` of real time, and never before the next frame.
  Routine CanReadResponse_New(double seconds);

  /// Shows, or acts on, the error code of a refused request.
  void DisplayErrors(const ReplyEnvelope& reply);

  /// Waits for the network, fetches `url` and deciphers it. Nothing when the connection fails or
  /// the body cannot be read. A `timeoutSeconds` of 0 waits without limit.
  Pending<std::optional<JsonValue>> RequestListing(const QString& url, double timeoutSeconds = 0);

 private:
  void Start() override;
  void Update() override;

  void Handle(const SocketEvent& event);
  void OnResponseReceived(const JsonValue& payload);
  Routine ConnectWhenReachable(QString url);
  Routine CheckInternetConnection();
  Routine ReInitSocket();
  Routine FetchListing(QString url, double timeoutSeconds,
                       Pending<std::optional<JsonValue>> result);

  HttpClient* http_ = nullptr;
  SocketClient* socket_ = nullptr;
  Routine connecting_;
  /// The recovery has been started for this drop.
  bool onceTry_ = false;
  bool closeIsExpected_ = false;
  Ref<QQuickItem> noConnectionGO_;
};

}  // namespace quellmoor
