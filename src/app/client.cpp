/*
 * Builds the client in two stages. The constructor wires the network clients and the settings into
 * the game object on the engine's persistent layer. Launch then sizes the window, loads the logo
 * scene and steps the engine once before it shows the window, so the scene has run a step by the
 * time it is seen.
 */
#include "app/client.h"

#include <QQuickWindow>

#include "core/game_manager.h"
#include "platform/engine/resources.h"
#include "platform/net/socket_io_client.h"

namespace quellmoor {

Peripherals Peripherals::Real(const BuildSettings& settings, const QString& dataFolder) {
  const Tls tls = VerifyingTls(settings.caFile);
  return {std::make_unique<Device>(dataFolder), MakeAudioPlayer(), MakeHttpClient(tls),
          std::make_unique<SocketIoClient>(tls)};
}

Client::Client(const BuildSettings& settings, const QString& dataFolder, Peripherals peripherals)
    : peripherals_(std::move(peripherals)), store_(dataFolder) {
  if (settings.serverType == ServerType::DEV) {
    services_.UseSandboxes(dataFolder, [](const QString& line) { DebugLog(line); });
  }
  // GameManager::Awake derives the server address and the cipher keys from these settings, so they
  // have to be in place before it runs.
  InstantiateItem("Prefabs/Game", engine_.PersistentLayer(), [&](QQuickItem&) {
    Game().settings = settings;
    Network().Attach(*peripherals_.http, *peripherals_.socket);
  });
}

void Client::Launch(QSize windowSize) {
  QQuickWindow& window = engine_.Window();
  window.setTitle("Quellmoor");
  window.resize(windowSize);
  window.contentItem()->setSize(windowSize);
  engine_.LoadScene(Constants::LOGO_SCENE);
  engine_.Step(0);
  window.show();

  // The logo's two seconds are the time to compile what the player may open later.
  After(&engine_, 0.5, [this] {
    engine_.Preload(resources::TemplatesIn("Scenes/") +
                    resources::TemplatesIn(PopupHandler::kStaticPath));
  });
}

}  // namespace quellmoor
