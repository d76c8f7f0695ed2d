/*
 * Carries requests out and replies in over one socket. Update drains the socket's events: messages
 * are deciphered and handed to the game, while an unexpected close raises isSocketDisconnect,
 * which shows the no-connection popup and starts one recovery. An endless probe keeps isReachable
 * up to date, and connecting, recovery and listing requests wait on it. Attach has to come first,
 * since Start already probes through http_.
 */
#include "core/net/network_manager.h"

#include "core/game_manager.h"
#include "platform/device/device.h"
#include "platform/engine/guard.h"
#include "platform/net/http_client.h"
#include "platform/net/socket_client.h"

namespace quellmoor {
namespace {

constexpr double kProbeTimeoutSeconds = 7;

/// A purchase's receipt travels under "orderId", and a server may send it back.
JsonValue WithoutReceipt(const JsonValue& json) {
  JsonValue shown = json;
  // Goes down into nested fields, so a receipt deeper in the JSON is hidden too; working on a copy
  // leaves the caller's JSON whole.
  for (const auto& [key, value] : json.Fields()) {
    shown.Set(key, key == "orderId" ? JsonValue("(hidden)") : WithoutReceipt(value));
  }
  return shown;
}

}  // namespace

void NetworkManager::Attach(HttpClient& http, SocketClient& socket) {
  http_ = &http;
  socket_ = &socket;
}

void NetworkManager::Start() { CheckInternetConnection(); }

void NetworkManager::Update() {
  // While a scene is about to load, replies wait for it: its listeners are the ones they concern.
  while (!Engine::instance().IsLoadingScene()) {
    const std::optional<SocketEvent> event = socket_->TakeEvent();
    if (!event) break;
    Guarded("a reply", [&] { Handle(*event); });
  }

  // The exchange runs only during a drop and yields false once, so later frames start no second
  // recovery until ForgetDrop clears the mark.
  if (isSocketDisconnect && !std::exchange(onceTry_, true)) ReInitSocket();

  if (!isSocketDisconnect) {
    Destroy(noConnectionGO_);
  } else if (!IsAlive(noConnectionGO_)) {
    noConnectionGO_ = Instantiate(noInternetPopup.get(), Game().popupParent);
  }
}

void NetworkManager::Handle(const SocketEvent& event) {
  using Type = SocketEvent::Type;
  if (event.type == Type::Message) {
    if (event.name == "rpc_ret") OnResponseReceived(event.payload);
    return;
  }
  IsSocketConnected_New = event.type == Type::Open;
  // An expected close uses up its mark here, so the one after it counts as a drop again.
  if (event.type != Type::Close || std::exchange(closeIsExpected_, false)) return;
  if (!Registry().isFacebookSettingsButton) isSocketDisconnect = true;
}

void NetworkManager::OnResponseReceived(const JsonValue& payload) {
  const ReplyEnvelope reply(encDec.OpenOutput(payload));
  GameManager& game = Game();
  if (game.settings.isDebugOn) {
    DebugLog(
        QString("[SOCKET-O] :  %1 = %2 - ").arg(canReadResponses ? "True" : "False", ActiveScene()),
        WithoutReceipt(reply.json));
  }
  game.LogEvents(reply.event);
  if (reply.event != "version") return game.Deliver(reply);

  game.LoadingPopupState(false, true);
  const bool outdated = reply.message == "versionMismatch";
  // Any "version" reply other than a mismatch is taken as maintenance.
  if (!outdated) game.isServerInMaintenance = true;
  Popups().OpenGeneralPopup(outdated ? PopupType::UpdateApp : PopupType::Maintenance, true);
}

void NetworkManager::EmitData(const QString& responseName, const JsonValue& json) {
  const JsonValue envelope = RequestEnvelope(responseName, json);
  socket_->Emit(Constants::RPC_SOCKET_EVENT,
                JsonValue::Object({{"data", encDec.Encrypt(envelope.Print())}}));
  // Logs the readable envelope, not the encrypted text that was sent.
  DebugLog("[SOCKET-I] ", WithoutReceipt(envelope));
}

void NetworkManager::ConnectSocket(const QString& url) {
  // Ends an earlier wait, so that only the address asked for last gets connected once the network
  // is back.
  connecting_.Stop();
  connecting_ = ConnectWhenReachable(url);
}

Routine NetworkManager::ConnectWhenReachable(QString url) {
  while (!isReachable) co_await RealSeconds(0.5);
  socket_->Connect(url);
}

void NetworkManager::CloseSocket() {
  // A connect still waiting for the network would otherwise open the socket after this close.
  connecting_.Stop();
  socket_->Close();
}

void NetworkManager::CloseWithoutDrop() {
  // With no connection standing, the mark could stay set and hide the next real drop.
  if (!IsSocketConnected_New) return;
  closeIsExpected_ = true;
  CloseSocket();
}

bool NetworkManager::InternetAvailable() const {
  return Device::instance().InternetReachability() != Reachability::None;
}

Routine NetworkManager::CanReadResponse_New(double seconds) {
  co_await RealSeconds(seconds);
  canReadResponses = true;
}

Routine NetworkManager::CheckInternetConnection() {
  const HttpRequest probe{.url = Game().settings.probeUrl, .timeoutSeconds = kProbeTimeoutSeconds};
  while (true) {
    // The device's own answer stands until the probe returns; then any body at all counts as
    // reachable.
    isReachable = InternetAvailable();
    const HttpBody page = co_await http_->Get(probe);
    isReachable = page.has_value();
    // A probe that runs into its 7 second timeout is followed by a 1 second pause, so the next one
    // starts after about 8 seconds.
    co_await RealSeconds(isReachable ? 3 : 1);
  }
}

Routine NetworkManager::ReInitSocket() {
  // IsSocketConnected_New falls only when Update handles the close event, so the loop below waits
  // for that.
  CloseSocket();
  while (IsSocketConnected_New) co_await RealSeconds(0.5);
  co_await RealSeconds(1);
  while (!InternetAvailable() || !isReachable) co_await RealSeconds(0.5);
  co_await RealSeconds(1);
  // After "retry" the player may be signed in again by now, and must not be thrown out.
  if (isSocketDisconnect) Game().LoadScene(Constants::AUTHENTICATION_SCENE);
}

Pending<std::optional<JsonValue>> NetworkManager::RequestListing(const QString& url,
                                                                 double timeoutSeconds) {
  // The routine gets its own copy of this handle, and resolving that copy answers whoever waits on
  // the returned one.
  Pending<std::optional<JsonValue>> result;
  FetchListing(url, timeoutSeconds, result);
  return result;
}

Routine NetworkManager::FetchListing(QString url, double timeoutSeconds,
                                     Pending<std::optional<JsonValue>> result) {
  while (!isReachable) co_await NextFrame();
  const HttpRequest request{url, {{"token", Game().settings.token}}, timeoutSeconds};
  const HttpBody body = co_await http_->Get(request);

  std::optional<JsonValue> listing;
  try {
    // A body that fails to parse or decipher leaves the listing empty, just as a missing body
    // does, and the waiting caller still gets its answer.
    if (body) listing = encDec.OpenOutput(JsonValue::Parse(*body));
  } catch (const std::exception& error) {
    DebugLog("Unreadable listing " + url + " : " + error.what());
  }
  result.Resolve(listing);
}

}  // namespace quellmoor
